#include "core/app/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

static const LanguageInfo g_languages[LanguageCount] = {
    {"Slovak", u"Slovenčina", "", 124, "sk"},
    {"Czech", u"Čeština", "cs", 119, "cs"},
    {"English", u"English", "en", 125, "en"},
    {"Poland", u"Polski", "pl", 122, "pl"},
    // Qt has no Serbian texts; the Croatian ones read naturally in Latin-script Serbian.
    {"Serbian", u"Srpski", "sr", 123, "hr"},
    {"Italian", u"Italiano", "it", 121, "it"},
    {"German", u"Deutsch", "de", 120, "de"},
    {"Turkish", u"Türkçe", "tr", 127, "tr"},
    {"Spanish", u"Español", "es", 128, "es"},
    {"French", u"Français", "fr", 129, "fr"},
    // The native name is written with these very characters, as the program always had it.
    {"Russian", u"\u0050\u0079\u0063\u0063\u0138\u0438\u0439", "ru", 149, "ru"},
};

const LanguageInfo &LanguageAt(int number)
{
    if (number < 1 || number > LanguageCount) number = LanguageEnglish;
    return g_languages[number - 1];
}

int PrimaryLanguageId(QLocale::Language language)
{
    switch (language) {
    case QLocale::Czech:
        return 0x05;
    case QLocale::German:
        return 0x07;
    case QLocale::English:
        return 0x09;
    case QLocale::Spanish:
        return 0x0A;
    case QLocale::French:
        return 0x0C;
    case QLocale::Italian:
        return 0x10;
    case QLocale::Japanese:
        return 0x11;
    case QLocale::Polish:
        return 0x15;
    case QLocale::Portuguese:
        return 0x16;
    case QLocale::Russian:
        return 0x19;
    case QLocale::Serbian:
    case QLocale::Croatian:
    case QLocale::Bosnian:
        return 0x1A;
    case QLocale::Slovak:
        return 0x1B;
    case QLocale::Turkish:
        return 0x1F;
    default:
        return 0;
    }
}

int LanguageFromPrimaryId(int primaryId)
{
    switch (primaryId) {
    case 0x05:
        return 2;
    case 0x07:
        return 7;
    case 0x0A:
        return 9;
    case 0x0C:
        return 10;
    case 0x10:
        return 6;
    case 0x15:
        return 4;
    case 0x16:
        return 12;
    case 0x19:
        return 11;
    case 0x1A:
        return 5;
    case 0x1B:
        return 1;
    case 0x1F:
        return 8;
    default:
        return 3;
    }
}

static int g_active = LanguageSlovak;
static int g_fallback = LanguageEnglish;
static std::vector<std::unique_ptr<QTranslator>> g_translators;

static void install(const QString &file, const QString &folder)
{
    auto t = std::make_unique<QTranslator>();
    if (t->load(file, folder)) {
        QCoreApplication::installTranslator(t.get());
        g_translators.push_back(std::move(t));
    }
}

// The program's texts of a language and Qt's own texts of the same language.
static void installFor(int language, bool programTexts)
{
    if (language < 1 || language > LanguageCount) return;
    const LanguageInfo &info = LanguageAt(language);
    install(u"qtbase_"_s + QLatin1String(info.qtCode), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install(u"qtextra_"_s + QLatin1String(info.qtCode), u":/i18n"_s); // what Qt's catalogue lacks
    const QString code = QString::fromLatin1(info.code);
    if (programTexts && !code.isEmpty()) // Slovak is the source text
        install(u"trimora_"_s + code, u":/i18n"_s);
}

void LanguageDispatcher::setLanguage(int active, int fallback)
{
    for (auto &t : g_translators)
        QCoreApplication::removeTranslator(t.get());
    g_translators.clear();
    g_active = active;
    g_fallback = fallback;
    // The translator installed last is asked first; an untranslated text passes on to the one
    // before it and finally to the Slovak source text. A Slovak fallback needs no program texts.
    if (fallback != active) installFor(fallback, active != LanguageSlovak && fallback != LanguageSlovak);
    installFor(active, true);
    if (g_translators.empty()) {
        // removeTranslator() already sent LanguageChange when something was removed; send one
        // for a switch back to Slovak from nothing as well.
        QEvent ev(QEvent::LanguageChange);
        if (QCoreApplication::instance()) QCoreApplication::sendEvent(QCoreApplication::instance(), &ev);
    }
}

int LanguageDispatcher::activeLanguage()
{
    return g_active;
}
int LanguageDispatcher::fallbackLanguage()
{
    return g_fallback;
}
