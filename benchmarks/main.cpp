#include "Benchmark.h"
#include "Sandbox.h"

#include <QProcess>

#include <algorithm>
#include <cstdlib>

/// Runs every benchmark, or those whose names begin with one of the arguments. Of several, each gets a process of its
/// own: the heap and the caches that one leaves behind would flatter the next.
int main(int argc, char* argv[]) {
    const Sandbox sandbox(argc, argv);
    const QStringList wanted = QCoreApplication::arguments().mid(1);
    for (const Benchmark* benchmark : Benchmark::all()) {
        const QString name = benchmark->name;
        if (wanted == QStringList{name}) {
            benchmark->script();
            break;
        }
        const auto isPrefix = [&name](const QString& text) { return name.startsWith(text); };
        const bool isWanted = wanted.isEmpty() || std::any_of(wanted.begin(), wanted.end(), isPrefix);
        if (isWanted && QProcess::execute(QCoreApplication::applicationFilePath(), {name}) != 0)
            return EXIT_FAILURE;
    }
}
