#pragma once
// Numbers written as the old toolkit wrote them: one blank where a minus sign
// would stand (" 1", " 12", "-3").

#include <QString>

QString texte_nombre(int valeur);
