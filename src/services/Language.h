#pragma once

#include <QString>

#include <optional>

enum class Language { English, Chinese };

/// The language that a value of the setting "Language" names; nothing for any other text.
inline std::optional<Language> languageNamed(const QString& name) {
    if (name == u"English")
        return Language::English;
    if (name == u"Chinese")
        return Language::Chinese;
    return std::nullopt;
}

/// The value of the setting "Language" for a language.
inline QString languageName(Language language) {
    return language == Language::Chinese ? QStringLiteral("Chinese") : QStringLiteral("English");
}

/// A visible text in both languages.
struct Bilingual {
    const char* english = "";
    const char* chinese = "";

    QString in(Language language) const { return QString::fromUtf8(language == Language::Chinese ? chinese : english); }
};
