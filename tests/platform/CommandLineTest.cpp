/*
 * Checks that splitting a command line undoes joining it, and how quotes and backslashes count: a
 * backslash escapes a quote but stays itself inside a path.
 */
#include "platform/os/CommandLine.h"
#include "support/Support.h"

namespace {

TEST(CommandLine, SplitsAtBlanksOutsideQuotes) {
    const std::pair<QString, QStringList> cases[] = {
        {R"("C:\My Programs\b.exe"  -new "")", {R"(C:\My Programs\b.exe)", "-new", ""}},
        {R"(/"opt/my browser" a\"b "c\\" d)", {"/opt/my browser", "a\"b", "c\\", "d"}},
        {R"(b.exe "never closed)", {"b.exe", "never closed"}},
        {"  ", {}},
    };
    for (const auto& [line, words] : cases)
        EXPECT_EQ(os::splitCommandLine(line), words);
}

TEST(CommandLine, AQuotedWordStaysOneWord) {
    // The second word shows whether a final backslash, as in a b\, swallows the closing quote.
    for (const QString word : {"", "plain", "a b", "a\tb", R"(a" --evil ")", R"(a b\)", R"(a\\"b)"})
        EXPECT_EQ(os::splitCommandLine(os::joinCommandLine({word, "next"})), (QStringList{word, "next"}));
}

} // namespace
