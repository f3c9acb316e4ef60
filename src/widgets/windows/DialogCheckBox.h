#pragma once

#include <QCheckBox>

/// A check box whose mark is as high as its text allows. It keeps its colours when disabled, because the chosen one
/// of several choices is disabled to keep it chosen.
class DialogCheckBox : public QCheckBox {
    Q_OBJECT
public:
    enum class Mark { Tick, Dot };

    DialogCheckBox(QWidget* parent, Mark mark);

    /// The width that the mark takes from the text.
    int markWidth() const;

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
    void paintEvent(QPaintEvent* event) override;

private:
    Mark mMark;
};
