// Peak resident memory of the editor after a full Load, classic and of a
// newer client, beside that of a bare Qt program showing one empty widget;
// what the preview adds to a full Load, shown on an entry of 64 frames; and
// what the compare window adds, opened on another full classic file through
// the entry list's menu, beside the same Load with that menu opened alone;
// and how far Copy all differing of a newer client's 65536 entries raises the
// peak, beside the bytes of the step it leaves (two copies of each entry).
// Each is its own process, run in turn many times on the display of the
// environment; medians are compared.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_files.h"
#include "data/anim_data_file.h"

namespace {

constexpr int Runs = 11;

// The one number the probe prints, in KiB.
long runProbe(const std::string& command)
{
    const std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), pclose);
    long kib = -1;
    if (!output || std::fscanf(output.get(), "%ld", &kib) != 1 || kib <= 0)
        throw std::runtime_error("no figure from: " + command);
    return kib;
}

double medianMiB(std::vector<long> kib)
{
    std::sort(kib.begin(), kib.end());
    return static_cast<double>(kib[kib.size() / 2]) / 1024.0;
}

std::string quoted(const std::string& text)
{
    return "'" + text + "'";
}

} // namespace

int main()
{
    try {
        const cadrelle::bench::BenchFiles& files = cadrelle::bench::files();
        const std::string bare = quoted(BARE_WINDOW_PATH) + " --peak";
        const auto loaded = [](const std::string& animData, const std::string& tileData, int lines) {
            return quoted(LOADED_WINDOW_PEAK_PATH) + " " + quoted(animData) + " " + quoted(tileData) + " " +
                   std::to_string(lines);
        };
        const std::string classic = loaded(files.animData(), files.tileData(), 16384);
        const std::string newer = loaded(files.longAnimData(), files.newerTileData(), 65536);
        const std::string withArt = loaded(files.previewAnimData(), files.tileData(), 16384);
        const std::string compared = classic + " COMPARE " + quoted(files.otherAnimData());
        const std::string copiedAll = newer + " COPYALL " + quoted(files.otherLongAnimData());
        std::vector<long> bareKiB, classicKiB, newerKiB, withArtKiB, previewKiB, menuKiB, comparedKiB, copiedAllKiB;
        for (int run = 0; run < Runs; ++run) {
            bareKiB.push_back(runProbe(bare));
            classicKiB.push_back(runProbe(classic));
            newerKiB.push_back(runProbe(newer));
            withArtKiB.push_back(runProbe(withArt));
            previewKiB.push_back(runProbe(withArt + " PREVIEW"));
            menuKiB.push_back(runProbe(classic + " MENU"));
            comparedKiB.push_back(runProbe(compared));
            copiedAllKiB.push_back(runProbe(copiedAll));
        }
        const double bareMiB = medianMiB(bareKiB);
        const auto report = [&](const char* what, const std::vector<long>& kib, double targetExtraMiB) {
            const double loadedMiB = medianMiB(kib);
            std::printf("peak memory after %s: median %.1f MiB, bare program %.1f MiB, "
                        "%.1f MiB more (target at most %.1f MiB more), %d runs each\n",
                        what, loadedMiB, bareMiB, loadedMiB - bareMiB, targetExtraMiB, Runs);
        };
        report("a full Load", classicKiB, 8.0);
        report("a Load of 8192 blocks and newer names", newerKiB, 12.0);
        const double withArtMiB = medianMiB(withArtKiB);
        const double previewMiB = medianMiB(previewKiB);
        std::printf("peak memory after a full Load and the preview of 64 frames of %dx%d: median %.1f MiB, "
                    "the same Load alone %.1f MiB, %.1f MiB more (target at most 6.0 MiB more), %d runs each\n",
                    cadrelle::bench::PreviewSide, cadrelle::bench::PreviewSide, previewMiB, withArtMiB,
                    previewMiB - withArtMiB, Runs);
        // The other table is the other file's size.
        const double otherMiB = static_cast<double>(cadrelle::ClassicFileSize) / (1024.0 * 1024.0);
        const double comparedMiB = medianMiB(comparedKiB);
        const double menuMiB = medianMiB(menuKiB);
        std::printf("peak memory after a full Load and the compare window on another full classic file: median "
                    "%.1f MiB, the same Load with the list's menu opened %.1f MiB, %.1f MiB more (target at most %.1f "
                    "MiB more: the other "
                    "table's %.1f MiB and 2 MiB), %d runs each\n",
                    comparedMiB, menuMiB, comparedMiB - menuMiB, otherMiB + 2.0, otherMiB, Runs);
        const double stepMiB = 2.0 * 68 * 65536 / (1024.0 * 1024.0);
        std::printf("peak memory of Copy all differing over 65536 entries, its step kept: median %.2f MiB more than "
                    "before the press (target at most %.2f MiB: the step's %.2f MiB and 1 MiB), %d runs\n",
                    medianMiB(copiedAllKiB), stepMiB + 1.0, stepMiB, Runs);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "peak_memory_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
