#pragma once

#include "Language.h"
#include "TitledPanel.h"

#include <QList>

#include <array>

class Captions;
class QGridLayout;
class QLabel;
class QPushButton;

/// The ducking map: a row for each source and a column of buttons for each of the two inputs.
class DuckingMap : public TitledPanel {
public:
    enum Input { IN1, IN2 };
    static constexpr std::array inputs{IN1, IN2};

    struct Source {
        const char* word; ///< follows the input's name in a workspace key
        std::array<const char*, 2> buttons;
        const char* label;
        const char* text;
        Bilingual translation = {}; ///< replaces the text once a language is set; empty where the text stays
    };

    struct Design {
        QList<Source> sources; ///< in the order of their bits in a map byte
        std::array<Bilingual, 2> inputTranslations = {};
        bool switchPerInput = false;

        // The stretches of the rows that are not a source's.
        int topStretch;
        int titleStretch;
        int bottomStretch;
        double rowSpacing; ///< a share of the height
    };

    DuckingMap(const Design& design, Captions& captions, QWidget* parent);

    static QString nameOf(Input input) { return input == IN1 ? QStringLiteral("IN1") : QStringLiteral("IN2"); }

    int sourceCount() const { return static_cast<int>(mRows.size()); }
    int indexOf(const QString& word) const;
    QString key(const QString& input, int source) const { return input + mRows[source].word; }
    QPushButton* button(Input input, int source) const { return mRows[source].buttons[input]; }

    /// Null unless each input has a switch of its own.
    QPushButton* switchOf(Input input) const { return mSwitches[input]; }

    void setSourceVisible(int source, bool visible);

    /// Buttons and gaps are measured against the width of the panel of dials beside the map.
    void place(const QRect& geometry, int dialsWidth, const QFont& font);

private:
    struct Row {
        QString word;
        std::array<QPushButton*, 2> buttons;
        QLabel* label;
    };

    QLabel* addLabel(const QString& name, const QString& text, const Bilingual& translation, Captions& captions);
    void addSource(const Source& source, Captions& captions);

    double mRowSpacing;
    QLabel* mTitle;
    QWidget* mTable;
    QGridLayout* mGrid;
    std::array<QLabel*, 2> mInputTitles{};
    std::array<QPushButton*, 2> mSwitches{};
    QList<Row> mRows;
};
