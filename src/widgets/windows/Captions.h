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
        mEntries.append([widget, text](Language language) { widget->setText(text.in(language)); });
        mEntries.last()(mLanguage);
        return widget;
    }

    Language language() const { return mLanguage; }

    void setLanguage(Language language) {
        mLanguage = language;
        for (const auto& show : std::as_const(mEntries))
            show(language);
    }

private:
    QList<std::function<void(Language)>> mEntries;
    Language mLanguage = Language::English;
};
