#include "Blending.h"

#include "Platform.h"

#include <QEvent>
#include <QPainterPath>
#include <QWidget>

namespace {

class CornerCutter : public QObject {
public:
    CornerCutter(QWidget* popup, qreal radius) : QObject(popup), mRadius(radius) { popup->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A shape set while the Show event is delivered is there before the window is mapped.
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize) {
            auto* popup = static_cast<QWidget*>(watched);
            if (Blending::active())
                popup->clearMask();
            else
                popup->setMask(Blending::roundedShape(popup->rect(), mRadius));
        }
        return false;
    }

private:
    qreal mRadius;
};

} // namespace

bool Blending::active() {
    return Platform::current().blendsWindows();
}

QRegion Blending::roundedShape(const QRect& body, qreal radius) {
    QPainterPath outline;
    outline.addRoundedRect(body, radius, radius);
    return QRegion(outline.toFillPolygon().toPolygon());
}

void Blending::cutCornersUnlessBlended(QWidget* popup, qreal radius) {
    new CornerCutter(popup, radius);
}
