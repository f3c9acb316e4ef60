/*
 * Runs the chosen scenes once in each language and has them write their pictures into the given
 * folder. The sandbox comes first, since QCoreApplication::arguments() needs an application
 * object.
 */
#include "AppSettingsSubject.h"
#include "Sandbox.h"
#include "Scene.h"

#include <algorithm>

/// Writes the pictures of every scene, or of those whose names begin with one of the further arguments.
int main(int argc, char* argv[]) {
    const Sandbox sandbox(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || !QDir().mkpath(arguments[1]))
        qFatal("Usage: screenshots FOLDER [SCENE...]");
    const QDir folder(QDir(arguments[1]).absolutePath());
    const QStringList wanted = arguments.mid(2);

    for (const Scene* scene : Scene::all()) {
        const auto namesScene = [scene](const QString& prefix) { return QString(scene->name).startsWith(prefix); };
        // Without further arguments every scene runs; "effect" picks all scenes whose names start
        // with it.
        if (!wanted.isEmpty() && std::none_of(wanted.begin(), wanted.end(), namesScene))
            continue;
        for (const Language language : {Language::English, Language::Chinese}) {
            // Switched before the script runs, so that the widgets it builds start out in this
            // language.
            AppSettingsSubject::mInstance.changeLanguage(languageName(language));
            scene->script(Camera(folder, language));
        }
    }
}
