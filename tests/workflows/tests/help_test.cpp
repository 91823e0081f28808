/*
 * Checks the help folders of both programs against themselves. The first test walks the links from
 * index.html and finds both links without a topic and topics without a link; the second checks
 * that each number in contexts.ini leads to a topic. Both compare with the set of file names that
 * TopicsIn collects.
 */
#include <gmock/gmock.h>

#include <set>

#include "common/base/files.h"
#include "common/base/ini_file.h"
#include "tests/support/locations.h"

namespace df {
namespace {

Path HelpFolderOf(std::string_view program) {
    return SourceDataFolder() / "help" / program;
}

// The browser follows a link as it is spelled, so the names are compared with their case.
std::set<std::string> TopicsIn(const Path& folder) {
    std::set<std::string> topics;
    for (const Path& file : ListFiles(folder, "*.html")) topics.insert(file.filename().string());
    return topics;
}

Lines LinksOf(const Path& topic) {
    constexpr std::string_view kLinkStart = "href=\"";
    const std::string text = ReadTextFile(topic);
    Lines links;
    for (std::size_t at = text.find(kLinkStart); at != text.npos; at = text.find(kLinkStart, at)) {
        at += kLinkStart.size();
        // For href="a.html" the position now stands on the a, and the text up to the closing quote
        // is taken. The whole value counts, so a link with a #fragment would not match a topic.
        links.push_back(text.substr(at, text.find('"', at) - at));
    }
    return links;
}

TEST(Help, EveryLinkLeadsToATopicAndEveryTopicCanBeReachedFromTheIndex) {
    for (const char* program : {"kelvor", "skarn"}) {
        SCOPED_TRACE(program);
        const Path folder = HelpFolderOf(program);
        const std::set<std::string> topics = TopicsIn(folder);
        std::set<std::string> unreached = topics;
        ASSERT_EQ(unreached.erase("index.html"), 1);
        for (Lines pending{"index.html"}; !pending.empty();) {
            const std::string topic = pending.back();
            pending.pop_back();
            for (const std::string& link : LinksOf(folder / topic)) {
                EXPECT_TRUE(topics.contains(link)) << topic << " links to " << link;
                // A topic is queued only when it is first taken out of the unreached ones. Pages
                // that link to each other therefore do not keep the walk going, and a missing page
                // is never opened.
                if (unreached.erase(link) > 0) pending.push_back(link);
            }
        }
        EXPECT_THAT(unreached, testing::IsEmpty());
    }
}

// KELVOR asks for its topics by name and has no such list.
TEST(Help, EveryContextNumberNamesATopic) {
    const Path folder = HelpFolderOf("skarn");
    const std::set<std::string> topics = TopicsIn(folder);
    const IniFile contexts = IniFile::Load(folder / "contexts.ini");
    const Lines numbers = contexts.Keys("Contexts");
    // Without this, an empty or missing section would let the test pass unchecked.
    ASSERT_FALSE(numbers.empty());
    for (const std::string& number : numbers) {
        EXPECT_TRUE(topics.contains(contexts.ReadString("Contexts", number) + ".html")) << number;
    }
}

}  // namespace
}  // namespace df
