#pragma once

#include <QComboBox>

/// The compact drop-down of the settings pages and the equaliser bands, whose text can be aligned.
class ComboBoxS1M3 : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBoxS1M3(QWidget* parent = nullptr, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);

    ComboBoxS1M3& setFont(const QFont& font);
    /// The arrow's side as a fraction of the box's height.
    ComboBoxS1M3& setIndicatorWHRatio(double ratio);
    /// The colour of the list's text, from the next resize on.
    ComboBoxS1M3& setColor(const QColor& color);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QWidget* mPopupContainer = nullptr;
    double mIndicatorRatio = 1;
    QColor mColor = Qt::white;
};
