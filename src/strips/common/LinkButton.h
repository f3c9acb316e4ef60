#pragma once

#include <QPushButton>

/// The word "Link" on a stereo strip: bright while the two channels move together, dim while each has its own controls.
class LinkButton : public QPushButton {
public:
    enum class Hover { AccentText, Border };

    explicit LinkButton(QWidget* parent = nullptr);

    void setHover(Hover hover) { mHover = hover; }
    void setLinked(bool linked);

    /// Sizes the word for the button's present geometry.
    void fitFont(const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Hover mHover = Hover::AccentText;
    bool mLinked = true;
};
