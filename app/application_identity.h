#pragma once
// The program's name and version as Qt reports them: "Tarvel", "1.00".

// Sets QCoreApplication's application name and version.
void identifie_application();
