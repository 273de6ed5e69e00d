#pragma once

#include <QLocale>
#include <QString>

// Language numbers used everywhere: 1 Slovak, 2 Czech, 3 English, 4 Polish, 5 Serbian,
// 6 Italian, 7 German, 8 Turkish, 9 Spanish, 10 French, 11 Russian.
constexpr int LanguageCount = 11;
constexpr int LanguageSlovak = 1;
constexpr int LanguageCzech = 2;
constexpr int LanguageEnglish = 3;
constexpr int LanguageSerbian = 5;

struct LanguageInfo {
    const char *name; // "Slovak"
    const char16_t *nativeName;
    const char *code;   // translation file suffix; empty for the built-in Slovak
    int flagPicture;    // index in the 16-pixel image list
    const char *qtCode; // suffix of Qt's own translations (file dialog, network errors)
};

// The language table (number - 1 indexes it).
const LanguageInfo &LanguageAt(int number);

// The Windows primary language identifier of a locale language (0 when it has none we know).
int PrimaryLanguageId(QLocale::Language language);
// The system-language table: primary language identifier -> language number.
int LanguageFromPrimaryId(int primaryId);

// Installs the translators for a language, so that an empty text falls back to Slovak for
// Czech and to English (then Slovak) for every other language; sends LanguageChange to every
// window. Numbers with no texts of their own (Portuguese, 12) show the fallback's texts.
// Qt's own texts follow the same languages and fallback, from Qt's installed translations.
class LanguageDispatcher
{
public:
    static void setLanguage(int active, int fallback);
    static int activeLanguage();
    static int fallbackLanguage();
};
