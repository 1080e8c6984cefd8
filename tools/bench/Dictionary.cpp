/*
 * Times how long the game takes to load its dictionary, against putting the same words into a hash
 * set. Each run happens in a process of its own, steps the loading screen frame by frame until the
 * last word is known, and returns its figures, from which the best times are reported.
 */
#include <unordered_set>

#include "app/Global.h"
#include "app/manager/DataManager.h"
#include "app/utils/string_util.h"
#include "bench/Benchmarks.h"
#include "bench/OwnProcess.h"
#include "bench/Report.h"
#include "bench/Session.h"
#include "bench/Timing.h"

namespace bench {
namespace {

constexpr int kMostFrames = 600;

struct Load {
    double seconds = 0;
    double slices = 0;
    double trieBytes = 0;
    double setSeconds = 0;
};

std::string readDictionary() {
    return platform::System::get().files().read("data/dict.txt").value_or("");
}

std::vector<std::string> dictionaryWords() {
    const std::string text = readDictionary();
    // A view into the text, which takeWord shortens from the front until it finds no more words.
    std::string_view rest = text;
    std::vector<std::string> words;
    for (auto word = app::rules::takeWord(rest); !word.empty(); word = app::rules::takeWord(rest)) {
        words.push_back(app::string_util::upper(word));
    }
    return words;
}

// The game is charged with reading the file and with every step of the loading screen up to the last word;
// the set gets its words ready made.
Load measure(platform::PixelSize size) {
    Session session(size, 1, Session::Clock::Real);
    session.drive().start();
    session.show();
    const std::vector<std::string> words = dictionaryWords();
    Load load;
    std::unordered_set<std::string> set;
    load.setSeconds = secondsOf([&] {
        for (const std::string& word : words) set.insert(word);
    });

    // The game's own reading is lost in its first frame, which also builds the screen.
    load.seconds = secondsOf([] { benchmark::DoNotOptimize(app::rules::countWords(readDictionary())); });
    const app::DataManager& data = *app::Global.dataMgr;
    const auto loaded = [&] {
        // A binary search for the first word not yet loaded. It relies on the game loading words
        // in the file's order, so that the known ones are always a prefix of the list.
        return std::ranges::partition_point(words, [&](const auto& word) { return data.checkWord(word); });
    };
    for (int frame = 0; loaded() != words.end(); ++frame) {
        if (frame == kMostFrames) throw driver::DriverError("the dictionary did not load");
        const auto before = loaded();
        // Only the frame is timed; the searches before and after it are not charged to the game.
        load.seconds += secondsOf([&] { session.drive().frame(); });
        // A slice is a frame that brought in at least one word.
        if (loaded() != before) ++load.slices;
    }
    load.trieBytes = static_cast<double>(data._dictionary.bytes());
    session.requireNoFault();
    return load;
}

}  // namespace

void dictionary(benchmark::State& state, platform::PixelSize size) {
    std::vector<Load> loads;
    while (state.KeepRunning()) loads.push_back(fromOwnProcess([size] { return measure(size); }));

    // Other work on the machine can only add time, so the smallest value is the truest. The two
    // minima may come from different runs: 30 ms and 20 ms give a ratio of 1.5.
    const double seconds = std::ranges::min(loads, {}, &Load::seconds).seconds;
    const double setSeconds = std::ranges::min(loads, {}, &Load::setSeconds).setSeconds;
    report(state, {"load_ms", "load, ms"}, seconds / kMillisecond);
    report(state, {"load_ratio", "against filling a std::unordered_set", 2}, seconds / setSeconds);
    report(state, {"slices", "slices", 1}, std::ranges::max(loads, {}, &Load::slices).slices);
    report(state, {"trie_mb", "trie, MB", 4}, loads.front().trieBytes / kMegabyte);
}

}  // namespace bench
