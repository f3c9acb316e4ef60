#include <QCoreApplication>
#include <QGenericPlugin>

#include <cstdio>

/// Prints a line as soon as a main window has been painted and is on the screen.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->inherits("QMainWindow")) {
            qApp->removeEventFilter(this);
            // It arrives once the window's children have been painted too, and the picture has been flushed.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return false;
    }

    void customEvent(QEvent*) override {
        std::puts("painted");
        std::fflush(stdout);
    }
};

/// Qt loads this into any program that is started with QT_QPA_GENERIC_PLUGINS=firstpaint, so the program that is
/// timed is the very one that users run.
class FirstPaintProbe : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QGenericPluginFactoryInterface" FILE "FirstPaintProbe.json")

public:
    QObject* create(const QString&, const QString&) override { return new FirstPaintWatch; }
};

#include "FirstPaintProbe.moc"
