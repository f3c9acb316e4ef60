/*
 * Saves widgets as pictures and keeps the list of registered scenes.
 */
#include "Scene.h"

#include <QTest>
#include <QWidget>

void Camera::shoot(const QString& name, QWidget& widget) const {
    widget.show();
    QTest::qWait(30);
    const QString path = mFolder.filePath(name + (mLanguage == Language::Chinese ? "-zh.png" : "-en.png"));
    if (!widget.grab().save(path))
        qFatal("Cannot write %s", qPrintable(path));
}

QList<const Scene*>& Scene::all() {
    // Created on first use, so scenes in other files can register during static initialisation in
    // any order.
    static QList<const Scene*> scenes;
    return scenes;
}
