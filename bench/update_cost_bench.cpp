// update_cost_bench - the two measures of what a gauge's update costs, on
// the sample aircraft's panel, side by side: the workbench's cost box (a
// PanelSession ticked and drawn every 50 ms of the wall clock, as the
// workbench's timer does, its UpdateProfile read after a second) and
// `orrin-host profile` (the program itself, run as a panel builder runs it).
// Beside them, the same updates run back to back with nothing drawn between
// them: what profile measured before it ran frames. Prints the figures and
// the ratio of the two measures per gauge; asserts nothing.
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "panel_session.h"
#include "update_frame.h"
#include "update_profile.h"

namespace {

using orrin::host::UpdateProfile;

constexpr int kFrames = 20;  // the second its cost box shows

// Gauge name -> median microseconds, as the workbench's cost box lists them.
std::map<std::string, double> workbench_costs() {
    orrin::workbench::PanelSession session(ORRIN_MODULE_PATH, ORRIN_SAMPLE_AIRCRAFT);
    session.set_playing(true);
    session.settle();
    QImage screen = session.render();
    auto profile = std::make_shared<UpdateProfile>();
    session.host().set_update_profile(profile);
    for (int frame = 0; frame < kFrames; ++frame) {
        session.tick(std::chrono::duration<double>(orrin::host::kFrameInterval).count());
        session.render_changes_into(screen);
        std::this_thread::sleep_for(orrin::host::kFrameInterval);
    }
    std::map<std::string, double> out;
    for (const auto& cost : profile->costs(UpdateProfile::Clock::now()))
        out[cost.gauge->name] = cost.median_us;
    return out;
}

// The same gauges updated back to back, nothing drawn between the rounds.
std::map<std::string, double> back_to_back_costs() {
    orrin::workbench::PanelSession session(ORRIN_MODULE_PATH, ORRIN_SAMPLE_AIRCRAFT);
    auto profile = std::make_shared<UpdateProfile>(UpdateProfile::Clock::duration::max());
    session.host().set_update_profile(profile);
    for (int round = 0; round < 100; ++round)
        for (GAUGEHDR* g : session.layout().shown_gauges()) session.host().update(g);
    std::map<std::string, double> out;
    for (const auto& cost : profile->costs(UpdateProfile::Clock::now()))
        out[cost.gauge->name] = cost.median_us;
    return out;
}

// `orrin-host profile` on the sample aircraft, its JSON lines read back.
std::map<std::string, double> profile_costs() {
    QProcess host;
    host.start(ORRIN_HOST_PATH, {"profile", "--aircraft", ORRIN_SAMPLE_AIRCRAFT});
    host.waitForFinished(-1);
    std::map<std::string, double> out;
    for (const QByteArray& line : host.readAllStandardOutput().split('\n')) {
        char name[64] = {};
        double median_us = 0;
        if (std::sscanf(line.constData(), "{\"gauge\": \"%63[^\"]\", %*[^m]median_us\": %lf",
                        name, &median_us) == 2)
            out[name] = median_us;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const auto workbench = workbench_costs();
    const auto profile = profile_costs();
    const auto back_to_back = back_to_back_costs();

    std::vector<std::pair<double, std::string>> slowest;
    for (const auto& [name, us] : workbench) slowest.emplace_back(us, name);
    std::sort(slowest.rbegin(), slowest.rend());
    std::printf("%-28s %12s %12s %8s %14s\n", "gauge", "workbench us", "profile us", "ratio",
                "back to back");
    double worst = 1.0;
    std::vector<double> ratios;
    for (const auto& [us, name] : slowest) {
        const auto p = profile.find(name);
        const auto b = back_to_back.find(name);
        const double ratio = p != profile.end() && p->second > 0 && us > 0
                                 ? std::max(us / p->second, p->second / us)
                                 : NAN;
        if (std::isfinite(ratio)) {
            worst = std::max(worst, ratio);
            ratios.push_back(ratio);
        }
        std::printf("%-28s %12.2f %12.2f %8.2f %14.2f\n", name.c_str(), us,
                    p != profile.end() ? p->second : NAN, ratio,
                    b != back_to_back.end() ? b->second : NAN);
    }
    std::sort(ratios.begin(), ratios.end());
    const double median_ratio = ratios.empty() ? NAN : ratios[ratios.size() / 2];
    std::printf("gauges: %zu; ratio of the two measures (larger over smaller): median %.2f, "
                "worst %.2f; within a factor of 2: %zu of %zu\n",
                ratios.size(), median_ratio, worst,
                static_cast<std::size_t>(
                    std::count_if(ratios.begin(), ratios.end(), [](double r) { return r <= 2.0; })),
                ratios.size());
    return 0;
}
