#pragma once

#include "Language.h"

#include <QDir>
#include <QList>

class QWidget;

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
