#pragma once

#include <QString>
#include <vector>

// Whose licence the About box names: the library's sources', or that of the build Debian
// ships, where its build options change it.
enum class LicenceOf { Sources, DebiansBuild };

// A library the app is built on, as the About box credits it.
struct ShippedLibrary {
    const char* name;
    const char* licence;  // an SPDX expression
    LicenceOf licenceOf = LicenceOf::Sources;
};

// Every library the app links, with its licence.
const std::vector<ShippedLibrary>& shippedLibraries();

// The About box's text: version, what the app does, its home page, its licence and the libraries
// with theirs. The texts come looked up in the interface language.
struct AboutTexts {
    QString versionLine;      // "Version 1.2.0"
    QString description;      // the app in one sentence, with the home page
    QString licence;          // the licence sentence
    QString librariesLine;    // the heading of the library list
    QString asBuiltByDebian;  // "%1 as built by Debian", %1 a licence
};
QString aboutText(const AboutTexts& texts);

// One line of the keyboard shortcut list: what the keys do, and the keys as the language names
// them.
struct ShortcutRow {
    QString command;
    QString keys;
};

// The shortcut list as a two-column rich-text table under the two headings.
QString shortcutTable(const QString& commandHeading, const QString& keysHeading,
                      const std::vector<ShortcutRow>& rows);
