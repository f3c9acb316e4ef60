#pragma once

#include "Language.h"

#include <QList>

#include <functional>
#include <utility>

/// The labels and buttons of one window with their texts in both languages.
class Captions {
public:
    /// Gives the widget its text now and at every change of language. It has to live as long as this table is used.
    template <typename Widget>
    Widget* add(Widget* widget, const Bilingual& text) {
        mEntries.append({text, [widget](const QString& shown) { widget->setText(shown); }});
        widget->setText(text.in(mLanguage));
        return widget;
    }

    Language language() const { return mLanguage; }

    void setLanguage(Language language) {
        mLanguage = language;
        for (const Entry& entry : std::as_const(mEntries))
            entry.show(entry.text.in(language));
    }

    /// Empties the widgets until the next change of language.
    void showNothing() const {
        for (const Entry& entry : mEntries)
            entry.show({});
    }

private:
    struct Entry {
        Bilingual text;
        std::function<void(const QString&)> show;
    };

    QList<Entry> mEntries;
    Language mLanguage = Language::English;
};
