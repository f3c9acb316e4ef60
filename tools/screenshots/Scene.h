#pragma once

#include "Language.h"

#include <QDir>
#include <QList>

class QWidget;

/// A step of the user's "UI Scale" and the "ScaleFactor" that the settings page stores for it.
struct UiScale {
    int percent;
    double factor;

    /// "-75", "-200": what a picture's name carries for it.
    QString suffix() const { return '-' + QString::number(percent); }
};

/// The steps at which every window is taken: the smallest, the usual, and two large ones.
inline constexpr UiScale uiScales[] = {{75, 1.0}, {100, 1.25}, {150, 1.75}, {200, 2.25}};

/// What a scene takes its pictures with. Every scene runs once for each language.
class Camera {
public:
    Camera(const QDir& folder, Language language) : mFolder(folder), mLanguage(language) {}

    Language language() const { return mLanguage; }

    /// Shows the widget, lets it settle and writes "<name>-en.png" or "<name>-zh.png".
    void shoot(const QString& name, QWidget& widget) const;

private:
    QDir mFolder;
    Language mLanguage;
};

/// A family of screenshots. Defining one at namespace scope is all it takes to have it run.
struct Scene {
    using Script = void (*)(const Camera&);

    Scene(const char* name, Script script) : name(name), script(script) { all().append(this); }

    static QList<const Scene*>& all();

    const char* name;
    Script script;
};
