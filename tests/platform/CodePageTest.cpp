#include "platform/os/CodePage.h"
#include "support/Support.h"

namespace {

TEST(CodePage, ConvertsBothWays) {
    const QByteArray bytes = "a\xCD\xF8\xD6\xB7 \x81\x5C";
    EXPECT_EQ(os::encodeGbk(u"a网址 乗"), bytes);
    EXPECT_EQ(os::decodeGbk(bytes), "a网址 乗");
}

TEST(CodePage, RefusesWhatItCannotHoldInsteadOfSubstituting) {
    for (const QString text : {"😀", "한", "ñ", "µ", "a\u00A0b", "\uE000", "\U000E0041"})
        EXPECT_EQ(os::encodeGbk(text), std::nullopt) << text.toStdString();
}

TEST(CodePage, DamagedBytesSpoilOnlyThemselves) {
    EXPECT_EQ(os::decodeGbk("\xCD\xF8\xFF=\xCD \xD6\xB7\xD6"), "网\uFFFD=\uFFFD 址\uFFFD");
}

TEST(CodePage, DecodesPagesByTheirCharacterSet) {
    EXPECT_EQ(os::decodeCharset("\xE7\xBD\x91", "UTF-8"), "网");
    EXPECT_EQ(os::decodeCharset("\xCD\xF8\x81\x5C", "gb2312"), "网乗");
    EXPECT_EQ(os::decodeCharset("\xBA\xF4", "big5"), "網");
    EXPECT_EQ(os::decodeCharset("text", "no-such-set"), std::nullopt);
}

} // namespace
