#include "platform/ui/Picture.h"
#include "support/Support.h"

#include <QBuffer>

namespace {

QByteArray redPicture(const char* format) {
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer file;
    EXPECT_TRUE(image.save(&file, format));
    return file.data();
}

QByteArray redMetafile() {
    const quint16 words[] = {
        0xCDD7, 0x9AC6, 0,      0,  0,   32, 16, 96, 0, 0, 0x5741, // 32 by 16 at 96 to the inch
        1,      9,      0x300,  40, 0,   1,  7,  0,  0,            // header
        5,      0,      0x020C, 16, 32,                            // window extent
        7,      0,      0x02FC, 0,  255, 0,  0,                    // a solid red brush
        4,      0,      0x012D, 0,                                 // select it
        7,      0,      0x041B, 16, 32,  0,  0,                    // rectangle
        5,      0,      0x0214, 0,  0,                             // move to
        3,      0,      0,                                         // end
    };
    return {reinterpret_cast<const char*>(words), sizeof words};
}

TEST(Picture, EveryFormatIsRecognisedByItsContent) {
    const QByteArray gif = QByteArray::fromHex(
        "47494638376120001000f00000ff00000000002c0000000020001000000214848fa9cbed0fa39cb4da8bb3debcfb0f86e24815003b");
    for (const QByteArray& content : {redPicture("bmp"), redPicture("jpeg"), redPicture("ico"), gif, redMetafile()}) {
        const auto picture = ui::Picture::decode(content);
        ASSERT_TRUE(picture) << content.left(4).toHex().constData();
        EXPECT_EQ(picture->width(), 32 * 15);
        EXPECT_EQ(picture->height(), 16 * 15);
        const QColor middle = picture->pixmap().toImage().pixelColor(16, 8);
        EXPECT_TRUE(middle.red() > 240 && middle.green() < 15 && middle.alpha() == 255) << middle.name().toStdString();
    }
}

TEST(Picture, WhatIsNoPictureIsRefused) {
    for (const QByteArray& content :
         {QByteArray(), QByteArray("text, and long enough to hold a header"), QByteArray("BM"), redMetafile().left(30)})
        EXPECT_FALSE(ui::Picture::decode(content));
}

} // namespace
