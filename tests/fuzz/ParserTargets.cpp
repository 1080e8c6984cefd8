// The targets that need no running game, and so get through thousands of inputs a second.
#include <filesystem>

#include "app/module/UserStrategy/UserStrategyRecord.h"
#include "app/module/charge/StoreReplies.h"
#include "app/network/CSocketBuff.h"
#include "app/rules/ChallengeStage.h"
#include "app/update/UpdateFiles.h"
#include "fuzz/CaseText.h"
#include "fuzz/Targets.h"
#include "platform/Archive.h"
#include "support/Archives.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using namespace app;

// Whatever is read must survive being saved and read again.
void readSaves(const std::string& text) {
    using namespace rules;
    // Compares what was read, not the texts, so a saved form may differ from the input as long as
    // it means the same. A saved board that cannot be read at all fails too, since an empty result
    // differs from a board.
    if (const auto board = decodeBoard(text)) {
        require(decodeBoard(encodeBoard(*board)) == board, "a board changed when saved");
    }
    if (const auto keys = decodeKeyboard(text)) {
        require(decodeKeyboard(encodeKeyboard(*keys)) == keys, "a keyboard changed when saved");
    }
    if (const auto stage = ChallengeStageInfo::parse(text)) {
        // value() throws when the saved text cannot be read, and that exception is a finding as
        // well.
        require(ChallengeStageInfo::parse(stage->text()).value().words == stage->words,
                "a stage changed when saved");
    }
    if (const auto record = UserStrategyRecord::parse(text, 1)) {
        // The two reads pass different second arguments, so this also fails if that argument shows
        // in the text of a saved record.
        require(UserStrategyRecord::parse(record->text(), 2).value().text() == record->text(),
                "the user's class changed when saved");
    }
    // From here on the readers return a plain value for whatever text they get, so there is no
    // failed read to skip.
    const auto record = ChallengeGuessRecord::parse(text);
    require(ChallengeGuessRecord::parse(record.text()).rows == record.rows, "the record changed when saved");
    const auto history = parseHistory(text);
    require(parseHistory(historyText(history)) == history, "the history changed when saved");
    const auto won = parseWonWords(text);
    require(parseWonWords(wonWordsText(won)) == won, "the won words changed when saved");
}

void readStoreReplies(const std::string& text) {
    using namespace store_replies;
    // The purchase below points into this reply, which therefore has to stay in scope.
    const auto reply = buyReply(text);
    if (const auto* purchase = reply ? std::get_if<SignedPurchase>(&*reply) : nullptr) {
        require(!purchase->orderId().empty(), "a purchase has no order id, so it could be credited twice");
        require(!purchase->isGenuine("", purchase->signature), "a purchase is genuine without a key");
    }
    // The results are dropped: these calls only have to get through the text without a crash or an
    // exception.
    goodsReport(text).purchase.orderId();
    inventory(text);
    priceDetail(text);
    transactionId(text);
}

void readUpdateFiles(const std::string& text) {
    if (const auto server = parseVersionCtrl(text, "android")) {
        require(server->patch >= 0, "a patch number is negative");
        require(server->version.find_first_not_of("0123456789.") == std::string::npos,
                "a version holds more than numbers");
    }
    // A file that cannot be read counts as 0 and passes.
    require(parsePatchFile(text).value_or(0) >= 0, "a patch number is negative");
    // Swapping the arguments must flip the sign exactly: 1 becomes -1, and 0 stays 0.
    require(compareVersionByStr(text, "1.0.0") == -compareVersionByStr("1.0.0", text),
            "two versions are each newer than the other");
    parseThemeList(text);
    parseVideoList(text);
}

// Feeds the stream in pieces, as a socket would: 10 bytes at 7 a read arrive as 7 and 3. The piece
// size may be 0 only for an empty stream, or the loop would never advance.
std::vector<std::string> messagesOf(std::string_view stream, std::size_t bytesARead) {
    CSocketBuff buffer;
    std::vector<std::string> messages;
    for (std::size_t at = 0; at < stream.size(); at += bytesARead) {
        buffer.addReadBuf(stream.substr(at, bytesARead));
        // A frame that is dropped gives nothing, and the next may still be good.
        for (std::size_t before = 0; std::exchange(before, buffer.getReadBuf().size()) != before;) {
            if (auto message = buffer.getPacket()) messages.push_back(std::move(*message));
        }
    }
    return messages;
}

// A list of {"name", "bytes", "kind"} stands for the well-formed archive of those entries. Mutated bytes
// seldom get past the checksums.
std::string archiveOf(std::string_view input, const Marks& marks) {
    const json list = parseCase(input);
    // Anything but a list is taken as the bytes of an archive.
    if (!list.is_array()) return std::string(input);
    // Keyed by name, so each name gets into the archive once and the last entry with it wins.
    std::map<std::string, ZipEntry> byName;
    for (const json& entry : list) {
        // c_str() ends the name at its first zero byte, so names that differ only after one count
        // as the same.
        const std::string name = bytesOf(member(entry, "name"), marks).c_str();
        const json& kind = member(entry, "kind");
        // The kind fills the four file type bits of a Unix mode: 10 gives octal 120000, a symbolic
        // link, and 26 gives the same. Without a kind the entry is a regular file.
        byName[name] = {name, bytesOf(member(entry, "bytes"), marks),
                        kind.is_number_unsigned() ? kind.get<mode_t>() % 16 << 12 : S_IFREG};
    }
    std::vector<ZipEntry> entries;
    for (const auto& [name, entry] : byName) entries.push_back(entry);
    try {
        return zipOf(entries);
    } catch (const std::runtime_error&) {
        // Entries that cannot be packed are no finding; the unpacker then gets an empty input.
        return "";
    }
}

}  // namespace

// Every reader gets the same text, so an input that is interesting to one of them is tried on the
// others too.
void readRecords(std::string_view input) {
    const std::string text(input);
    readSaves(text);
    readStoreReplies(text);
    readUpdateFiles(text);
}

void cutFrames(std::string_view input) {
    const LogCapture quiet;
    // A single read of the whole input sets the result that the smaller reads must match.
    const auto messages = messagesOf(input, input.size());
    for (const std::string& message : messages) {
        require(message.size() <= kLongestInflatedBody, "a message is inflated without bound");
    }
    for (const std::size_t bytesARead : {1, 2, 7}) {
        require(messagesOf(input, bytesARead) == messages, "the messages depend on how the bytes arrived");
    }

    // The same bytes as a message, sent plain and then compressed.
    const auto plain = encodeFrame(input);
    // The body is deflated here, and the byte after the head is then set to 1 to mark it as
    // compressed.
    auto compressed = encodeFrame(deflated(input));
    if (!plain || !compressed) return;
    (*compressed)[PACKET_HEAD_LENGTH] = 1;
    // Reads of 5 bytes ignore where the first frame ends, so one read can hold the end of one
    // frame and the start of the next. Both frames must give back the input.
    require(messagesOf(*plain + *compressed, 5) == std::vector(2, std::string(input)),
            "a message changed on its way");
}

void unpackArchive(std::string_view input) {
    constexpr platform::UnzipLimits kLimits{.bytes = 8'000, .entries = 12};
    const LogCapture quiet;
    // Deep inside, so that a path which climbs out still lands where it is noticed.
    const TempFolder outside;
    // An entry named ../x lands in c, and even four steps up end in the outer folder, where the
    // walk below finds it.
    const std::string parent = outside.path() + "a/b/c/";
    const std::string target = parent + "unpacked";
    fs::create_directories(parent);
    const bool unpacked = platform::unzip(archiveOf(input, {{"<outside>", outside.path()}}), target, kLimits);

    std::uint64_t bytes = 0;
    // The walk does not follow links to folders, so a link is met as an entry of its own.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(outside.path())) {
        const std::string path = entry.path();
        // Skips a, a/b and a/b/c, which were made above and not by the archive.
        if (parent.starts_with(path + "/")) continue;
        // A refused archive must leave nothing behind, not even the target folder.
        require(unpacked, "a refused archive left " + path);
        // The slash keeps a neighbour such as unpacked2 from passing as part of the target.
        require(path == target || path.starts_with(target + "/"), "an archive wrote " + path);
        // The link check is needed because is_regular_file and is_directory look at what a link
        // points to.
        require(!entry.is_symlink() && (entry.is_regular_file() || entry.is_directory()),
                path + " is no file");
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    // Counts the bytes that are really on the disk, whatever sizes the archive declares.
    require(bytes <= kLimits.bytes, "an archive is unpacked without bound");
}

}  // namespace fuzz
