/*
 * Pictures the file dialog that the equalizer tool opens when it imports band data. The documents
 * folder is prepared first, then a timer is started, and only then is the import called, because
 * the dialog is modal and holds up the call until it closes. The timer does the work from inside
 * that wait: it finds the dialog, shoots it and rejects it, which lets the import return.
 */
#include "EqualizerTool.h"
#include "Scene.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTimer>

namespace {

/// Gives the sandbox a documents folder with something in it, where a first file dialog starts.
void fillDocuments() {
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Documents");
    documents.mkpath("Curves");
    for (const char* name : {"Headphones.txt", "Podcast voice.txt", "Notes.pdf"}) {
        QFile file(documents.filePath(name));
        // Opening for writing is enough to create an empty file, and the dialog needs only the
        // names.
        file.open(QIODevice::WriteOnly);
    }
    // On Linux, Qt looks up the documents location in this file, so the entry points it at the
    // folder made above.
    QFile folders(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/user-dirs.dirs");
    if (folders.open(QIODevice::WriteOnly))
        folders.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents.path()) + "\"\n");
}

const Scene fileDialogs("file-dialog", [](const Camera& camera) {
    fillDocuments();
    EqualizerTool tool(20, 20000, 100, false);
    tool.setLanguage(languageName(camera.language()));

    QTimer watch;
    watch.callOnTimeout([&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            // Stopped before the picture, so that a further tick cannot enter here again while the
            // dialog is being shot.
            watch.stop();
            dialog->resize(760, 440);
            camera.shoot("file-dialog", *dialog);
            dialog->reject();
        }
    });
    watch.start(1);
    tool.importBandData({});
});

} // namespace
