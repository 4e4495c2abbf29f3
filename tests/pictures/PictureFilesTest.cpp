// SPDX-License-Identifier: MIT
// Every picture file of the window: present, readable the way the program reads it, of its size,
// and with the window's green at its corners so that no seam shows.
#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Picture {
    const char* name;
    int width, height;
};

constexpr int Digit = 54, DigitH = 72, Cartoon = 100, Key = 73, KeyH = 65;

const Picture JpegPictures[]{
    // Digits 0 to 9 and the blank, and the five slots of the problem row.
    {"Image22", Digit, DigitH}, {"Image11", Digit, DigitH}, {"Image14", Digit, DigitH},
    {"Image15", Digit, DigitH}, {"Image16", Digit, DigitH}, {"Image17", Digit, DigitH},
    {"Image18", Digit, DigitH}, {"Image19", Digit, DigitH}, {"Image20", Digit, DigitH},
    {"Image21", Digit, DigitH}, {"Image23", Digit, DigitH}, {"Image24", Digit, DigitH},
    {"Image25", Digit, DigitH}, {"Image26", Digit, DigitH}, {"Image27", Digit, DigitH},
    {"Image28", Digit, DigitH},
    // Rewards and the mouse face.
    {"Image3", Cartoon, Cartoon}, {"Image4", Cartoon, Cartoon}, {"Image5", Cartoon, Cartoon},
    {"Image6", Cartoon, Cartoon}, {"Image7", Cartoon, Cartoon}, {"Image8", Cartoon, Cartoon},
    {"Image9", Cartoon, Cartoon}, {"Image10", Cartoon, Cartoon}, {"Image29", Cartoon, Cartoon},
    {"Image30", Cartoon, Cartoon}, {"Image31", Cartoon, Cartoon}, {"Image32", Cartoon, Cartoon},
    {"Image33", Cartoon, Cartoon}, {"Image34", Cartoon, Cartoon}, {"Image35", Cartoon, Cartoon},
    {"Image36", Cartoon, Cartoon}, {"Image37", Cartoon, Cartoon}, {"Image38", Cartoon, Cartoon},
    {"Image39", Cartoon, Cartoon}, {"Image40", Cartoon, Cartoon},
    // Result marks.
    {"Image12", 9, 9}, {"Image13", 9, 9},
    // Keys, normal and pressed; the clear key is wider.
    {"Image41", Key, KeyH}, {"Image42", Key, KeyH}, {"Image44", Key, KeyH}, {"Image45", Key, KeyH},
    {"Image46", Key, KeyH}, {"Image47", Key, KeyH}, {"Image48", Key, KeyH}, {"Image49", Key, KeyH},
    {"Image50", Key, KeyH}, {"Image51", Key, KeyH}, {"Image52", Key, KeyH}, {"Image53", Key, KeyH},
    {"Image54", Key, KeyH}, {"Image55", Key, KeyH}, {"Image56", Key, KeyH}, {"Image57", Key, KeyH},
    {"Image58", Key, KeyH}, {"Image59", Key, KeyH}, {"Image60", Key, KeyH}, {"Image61", Key, KeyH},
    {"Image62", 154, KeyH}, {"Image63", 154, KeyH},
    // The keypad cover.
    {"Image64", 233, 281},
};

std::string pathOf(const std::string& name, const char* extension)
{
    return std::string(VELMORA_PICTURES_DIR) + "/" + name + extension;
}

// Close enough to the window's green (0, 128, 0) for JPEG's rounding.
bool isWindowGreen(int r, int g, int b)
{
    return r <= 12 && g >= 116 && g <= 140 && b <= 12;
}

struct Decoded {
    bool progressive = true;
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

Decoded decodeJpeg(const std::string& path)
{
    Decoded out;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return out;
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file.get());
    jpeg_read_header(&info, TRUE);
    out.progressive = info.progressive_mode;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.rgb.resize(static_cast<std::size_t>(out.width * out.height * 3));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgb.data() + static_cast<std::size_t>(info.output_scanline) * out.width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return out;
}

} // namespace

TEST(PictureFiles, JpegsAreBaselineOfTheirSizeOnGreen)
{
    for (const Picture& p : JpegPictures) {
        SCOPED_TRACE(p.name);
        const Decoded d = decodeJpeg(pathOf(p.name, ".jpg"));
        ASSERT_FALSE(d.rgb.empty()) << "missing or unreadable";
        EXPECT_FALSE(d.progressive);
        EXPECT_EQ(d.width, p.width);
        EXPECT_EQ(d.height, p.height);
        for (auto [x, y] : {std::pair{0, 0}, {d.width - 1, 0}, {0, d.height - 1}, {d.width - 1, d.height - 1}}) {
            const unsigned char* px = &d.rgb[static_cast<std::size_t>((y * d.width + x) * 3)];
            EXPECT_TRUE(isWindowGreen(px[0], px[1], px[2]))
                << "corner " << x << "," << y << " is " << int(px[0]) << "," << int(px[1]) << "," << int(px[2]);
        }
    }
}

TEST(PictureFiles, HoleFrameIsAPalettedBitmapOnGreen)
{
    const QImage frame(QString::fromStdString(pathOf("Image68", ".bmp")), "BMP");
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.format(), QImage::Format_Indexed8);
    EXPECT_EQ(frame.colorCount(), 256);
    EXPECT_EQ(frame.size(), QSize(40, 40));
    for (QPoint corner : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 39), QPoint(39, 39)})
        EXPECT_EQ(frame.pixel(corner), qRgb(0, 128, 0));
}
