// The data manager's dictionary, and its picks of letters and words.
#include "app/Global.h"
#include "app/manager/DataManager.h"
#include "app/utils/Table.h"
#include "app/utils/string_util.h"
#include "platform/Errors.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace app {
namespace {

constexpr const char* kDictionary = "data/dict.txt";
constexpr const char* kChallengeWords = "data/challenge_dict.txt";
// Both the pause between two slices and the most that one may take.
constexpr double kSliceTime = 0.1;
constexpr int kListedWords = 10;

std::string readWordList(const char* path) {
    return platform::System::get().files().read(path).value_or("");
}

rules::LetterWeights parseLetterWeights(const Rows& rows) {
    rules::LetterWeights weights{};
    // Holds the letters still without a row. Each row strikes out its own, so what is left at the
    // end is missing from the table, and the error names the first of them.
    std::string missing(rules::kAlphabet);
    for (const Row& row : rows) {
        const std::string letter = row.word("letter");
        if (letter.size() != 1) row.fail("letter", "must be one letter");
        if (row.number("chance") < 0) row.fail("chance", "must not be negative");
        weights[rules::kAlphabet.find(letter)] = row.number("chance");
        std::erase(missing, letter.front());
    }
    if (!missing.empty()) throw TableError(fmt::format("no row has \"letter\" {}", missing.front()));
    return weights;
}

}  // namespace

// Checks only that both word lists exist. Their text is read later, by the two dictionary loads
// and by the first pick of challenge words.
void DataManager::initWords() {
    letterWeights_ = readTable("letter_chance", parseLetterWeights);
    for (const char* list : {kDictionary, kChallengeWords}) {
        if (!platform::System::get().files().exists(list)) {
            throw platform::StartError(fmt::format("{} is missing. Install the game again.", list));
        }
    }
}

// A call during an earlier load drops that job and starts again from an empty dictionary. The
// words are counted up front, for the reserve and as the divisor of the percentages.
void DataManager::initDictionaryAync(DictionaryProgress callback) {
    engine::Scheduler& scheduler = engine::Director::get().scheduler();
    scheduler.unschedule(load_.job);
    _dictionary = {};
    load_ = {.text = readWordList(kDictionary), .callback = std::move(callback)};
    load_.total = rules::countWords(load_.text);
    _dictionary.reserve(load_.total);
    load_.job = scheduler.schedule(lifetime(), kSliceTime, [this](double) { loadDictionarySlice(); });
}

// Inserts words until the slice's time is up or none are left. The percentage rounds down: word 3
// of 200 gives 3 * 100 / 200 = 1. With no words at all the loop is skipped, so nothing is divided
// by 0 and the first slice reports the end.
void DataManager::loadDictionarySlice() {
    const platform::Clock& clock = platform::System::get().clock();
    const double end = clock.now() + kSliceTime;
    std::string_view rest = std::string_view(load_.text).substr(load_.offset);
    while (load_.done < load_.total && clock.now() < end) {
        _dictionary.insert(rules::takeWord(rest));
        // takeWord shortens rest from the front, so with 40 of 100 characters left the next slice
        // starts at 60.
        load_.offset = load_.text.size() - rest.size();
        load_.callback(false, static_cast<int>(++load_.done * 100 / load_.total));
    }
    if (load_.done < load_.total) return;

    // load_ is emptied before the last call, so that a callback which starts a new load does not
    // have it wiped afterwards.
    const DictionaryLoad finished = std::exchange(load_, {});
    engine::Director::get().scheduler().unschedule(finished.job);
    finished.callback(true, 100);
}

void DataManager::initDictionary() {
    _dictionary = {};
    const std::string text = readWordList(kDictionary);
    std::string_view rest = text;
    for (auto word = rules::takeWord(rest); !word.empty(); word = rules::takeWord(rest)) {
        _dictionary.insert(word, rules::WordTrie::Case::AsGiven);
    }
}

std::string DataManager::getRandomChars(int maxNum, std::string_view answer) const {
    return rules::pickKeyboard(maxNum, answer, letterWeights_, Global.random);
}

std::vector<std::string> DataManager::getChallengeResultWords(const std::vector<int>& lengths,
                                                              const std::vector<std::string>& avoid) {
    // An empty map means that the list has not been read yet.
    if (challengeWords_.empty()) {
        const std::string text = readWordList(kChallengeWords);
        std::string_view rest = text;
        for (auto word = rules::takeWord(rest); !word.empty(); word = rules::takeWord(rest)) {
            challengeWords_[word.size()].push_back(string_util::upper(word));
        }
    }

    std::vector<std::string> answers;
    for (const int length : lengths) {
        // For a length not yet in the map this adds an empty group. What the fallback puts there
        // stays, so later calls for that length pick from it directly.
        std::vector<std::string>& group = challengeWords_[static_cast<std::size_t>(length)];
        // A patch may ask for a length that its answer list lacks; any legal word is better than no stage.
        if (group.empty()) group = _dictionary.wordsFrom(static_cast<std::size_t>(length), rules::kAlphabet);
        if (group.empty()) throw std::runtime_error(fmt::format("no word has {} letters", length));
        answers.push_back(rules::pickWord(group, avoid, Global.random));
    }
    return answers;
}

void DataManager::listWord(int length, std::string_view letters) const {
    const auto words = _dictionary.wordsFrom(static_cast<std::size_t>(length), letters);
    if (words.empty()) return;
    // Each draw is independent, so a word can come up twice, and three matches still give ten
    // lines.
    for (int i = 0; i < kListedWords; ++i) platform::log("{}", words[Global.random.index(words.size())]);
}

std::string DataManager::getRandomWord(int length) const {
    const auto words = _dictionary.wordsFrom(static_cast<std::size_t>(length), rules::kAlphabet);
    return words.empty() ? "" : words[Global.random.index(words.size())];
}

}  // namespace app
