#pragma once

#include "MixerBase.h"
#include "TitledField.h"

/// A titled row of mixer strips, with a tab for each mix beside the title.
///
/// When the user picks another tab, it reports ("", "Mixer", the mix's name).
class FieldMixerBase1 : public FieldOf<MixerBase, TitledField> {
    Q_OBJECT

public:
    struct MixerInfo {
        QString name; ///< "MixA"
        QString text; ///< "Mix A"
        QColor normalColor;
        QColor hoverColor;
        QColor selectedColor;
    };

    explicit FieldMixerBase1(QWidget* parent = nullptr);

    /// Appends a tab for each mix.
    virtual FieldMixerBase1& modifyMixerList(const QList<MixerInfo>& mixers);

    /// Selects a tab without reporting it. An unknown name is ignored.
    FieldMixerBase1& setMixer(const QString& name);

    /// The tabs' texts, in order.
    QStringList getSupportedMixerText() const;

    /// Invalid when no tab has that text.
    QColor getSelectedColorByMixerText(const QString& text) const;

protected:
    Head layOutHead() override;
    void drawWidgetArea(QPainter& painter) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr qsizetype noTab = -1;

    struct Tab {
        QLabel* label;
        MixerInfo info;
    };

    void setHovered(qsizetype tab, bool hovered);
    void pick(qsizetype tab);
    void select(qsizetype tab);
    void drawTab(QPainter& painter, QRect tab) const;

    QList<Tab> mTabs;
    qsizetype mSelected = noTab;
    qsizetype mHovered = noTab;
};
