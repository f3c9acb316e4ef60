#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

/// Tells single clicks from double clicks, so that one button can both toggle and open a pop-up.
///
/// It consumes every mouse release on the watched widgets. A release that stays alone for 200 ms is a single click;
/// a second one within that time makes a double click if widget and mouse button are the same, and otherwise
/// cancels both.
class ClickClassifier : public QObject {
    Q_OBJECT

public:
    static constexpr int intervalMs = 200;

    struct Click {
        QWidget* widget;
        Qt::MouseButton button;
        bool isDouble;

        bool isLeftSingle() const { return button == Qt::LeftButton && !isDouble; }

        /// "LeftButtonSingle", "RightButtonDouble" and so on; empty beyond the left, right and middle button.
        QString kind() const;
    };

    using QObject::QObject;

    void watch(QWidget* widget);

signals:
    void clicked(const ClickClassifier::Click& click);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void noteRelease(QWidget* widget, Qt::MouseButton button);

    QBasicTimer mTimerClick;
    QPointer<QWidget> mClickedWidget;
    Qt::MouseButton mClickedMouseButton = Qt::NoButton;
};
