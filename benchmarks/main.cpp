#include "Benchmark.h"
#include "Sandbox.h"

#include <algorithm>

/// Runs every benchmark, or those whose names begin with one of the arguments.
int main(int argc, char* argv[]) {
    const Sandbox sandbox(argc, argv);
    const QStringList wanted = QCoreApplication::arguments().mid(1);
    for (const Benchmark* benchmark : Benchmark::all()) {
        const auto isPrefix = [benchmark](const QString& text) { return QString(benchmark->name).startsWith(text); };
        if (wanted.isEmpty() || std::any_of(wanted.begin(), wanted.end(), isPrefix))
            benchmark->script();
    }
}
