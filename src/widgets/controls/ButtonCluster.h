#pragma once

#include "ButtonBlock.h"
#include "ClusterLayout.h"

class CaptionButton;

/// A block of captioned buttons, placed as fractions of its size. The members of the family, PushButtonS1M1 and
/// so on, each give a Table and a layout.
class ButtonCluster : public ButtonBlock {
    Q_OBJECT

protected:
    enum class Corners {
        Scaled, ///< The toggles' corners grow with them.
        Fixed,  ///< They stay at 3 pixels, and the toggles light up in darker colours.
    };

    /// Turns the point size that fits into the one that is used.
    using Adjustment = int (*)(int);
    static int asFitted(int size) { return size; }
    static int onePointLess(int size) { return size - 1; }
    template <int percent>
    static int scaledTo(int size) {
        return int(size / 100.0 * percent);
    }

    /// The buttons are numbered through the three lists. A name that ends in "Left" or "Right" has the caption
    /// and colour of the rest of it.
    struct Table {
        QStringList textRow;
        QStringList boxRow;
        QStringList toggles;
        Corners corners = Corners::Scaled;
        /// The boxes' font is fitted to this one's caption; that of the text row to its height.
        QString referenceButton;
        Adjustment boxFont = asFitted;
        Adjustment textRowFont = asFitted;
    };

    ButtonCluster(const Table& table, QWidget* parent);

    virtual ClusterLayout arrange() const = 0;

    /// The percentage of the cluster's width that a column of buttons takes.
    void setWeightWidth(int percent);
    ClusterLayout::Columns columns(int count) const { return {.count = count, .weightWidth = mWeightWidth}; }

    void showStates() override;
    void layOut() override;

private:
    void add(const QString& name, CaptionButton* button, int selection);
    CaptionButton* captionButton(qsizetype index) const;
    void fitFonts();

    Table mTable;
    int mWeightWidth = 40;
};

/// Gives a cluster's setters its own type to return, and its signal its own ButtonID.
template <typename Cluster>
class TypedCluster : public ButtonCluster {
public:
    Cluster& setFont(const QFont& font) { return self(ButtonCluster::setFont(font)); }

protected:
    using ButtonCluster::ButtonCluster;

    Cluster& setOnAt(int id, bool on) { return self(setOn(buttonNames()[id], on)); }
    Cluster& setClickedAt(int id, bool on) { return self(setClicked(buttonNames()[id], on)); }

    Cluster& withWeightWidth(int percent) {
        setWeightWidth(percent);
        return self(*this);
    }

    void announce(int index, bool on) override {
        emit self(*this).buttonStateChanged(static_cast<typename Cluster::ButtonID>(index), on);
    }

private:
    static Cluster& self(ButtonBlock& block) { return static_cast<Cluster&>(block); }
};
