/*
 * Checks that identifie_application sets the application name and version that Qt reports
 * afterwards.
 */
#include "app/application_identity.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

TEST(IdentiteApplication, NameTarvelAndVersion100) {
    identifie_application();
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Tarvel"));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("1.00"));
}

}  // namespace
