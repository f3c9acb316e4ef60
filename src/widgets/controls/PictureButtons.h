#pragma once

#include "PictureSets.h"

#include <QWidget>

#include <optional>

class QPushButton;

/// The picture of a PictureSet with a push button over each of its captions. It has no state of its own: its owner
/// listens to the buttons and says which of them are lit.
///
/// Each button paints its own part of the picture, scaled to its whole pixels. So the edges stay sharp, and what
/// the user sees is exactly what takes the click.
class PictureButtons : public QWidget {
    Q_OBJECT

public:
    /// The set is one of PictureSets. Its buttons begin unlit, are not checkable, and are named "PushButton" + name.
    explicit PictureButtons(const PictureSet& set, QWidget* parent = nullptr);

    /// Bit i lights the set's i-th button.
    void showLit(unsigned mask);
    /// Lights the named button alone; any other name lights none.
    void showOnly(const QString& name);
    /// Shows no picture. The buttons still take clicks.
    void showNothing();

    /// The resource path of the picture on show, or for a set with one picture a button, of that button's.
    QString picture(int button = 0) const;

    QPushButton* button(const QString& name) const { return mButtons.value(mSet.buttons.indexOf(name)); }
    const PictureSet& pictureSet() const { return mSet; }

signals:
    void clicked(const QString& button);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showMask(std::optional<unsigned> mask);

    const PictureSet& mSet;
    QList<QPushButton*> mButtons;
    std::optional<unsigned> mLitMask = 0U;
};
