#pragma once

#include "RatioReporter.h"

#include <QApplication>

#include <functional>

// main() of a benchmark that needs widgets: an application on the offscreen platform (unless
// another one is set), the benchmarks, the ratios of the pairs; atEnd runs while the application
// still exists.
inline int RunWidgetBenchmarks(int argc, char **argv, std::vector<std::pair<std::string, std::string>> pairs,
                               const std::function<void()> &atEnd = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (atEnd) atEnd();
    benchmark::Shutdown();
    return 0;
}
