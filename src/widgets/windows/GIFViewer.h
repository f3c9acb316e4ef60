#pragma once

#include <QBasicTimer>
#include <QWidget>

/// The busy indicator: a square picture that turns. It only ticks while it can be seen.
class GIFViewer : public QWidget {
    Q_OBJECT
public:
    enum Type { Rotate = 0 }; ///< how the images are animated: the first one turns

    explicit GIFViewer(QWidget* parent = nullptr, Type type = Rotate, const QList<QString>& images = {});

    void modifyResource(const QList<QString>& images);
    void start();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QList<QString> mImages;
    QBasicTimer mTimer;
    int mAngle = 0;
    bool mStarted = false;
};
