#pragma once
// The standard texts of Qt's own dialogs (the Yes and No of the questions)
// in the desktop's language, as the old toolkit's message boxes were: Qt's
// translations for the given locale, installed into the application. Without
// a translation for it they stay in English.

#include <memory>

#include <QLocale>
#include <QTranslator>

// The translator installed, or null when there is none for the locale. It
// stays installed while it lives.
std::unique_ptr<QTranslator> installe_traductions_qt(const QLocale& langue = QLocale());
