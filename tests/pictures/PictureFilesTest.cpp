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
    // Digits 0 to 9 and the blank the problem row's slots start with.
    {"digit-0", Digit, DigitH}, {"digit-1", Digit, DigitH}, {"digit-2", Digit, DigitH},
    {"digit-3", Digit, DigitH}, {"digit-4", Digit, DigitH}, {"digit-5", Digit, DigitH},
    {"digit-6", Digit, DigitH}, {"digit-7", Digit, DigitH}, {"digit-8", Digit, DigitH},
    {"digit-9", Digit, DigitH}, {"blank", Digit, DigitH},
    // Rewards and the mouse face.
    {"mouse", Cartoon, Cartoon}, {"sunflower", Cartoon, Cartoon}, {"tomato", Cartoon, Cartoon},
    {"mandarin-orange", Cartoon, Cartoon}, {"red-apple", Cartoon, Cartoon}, {"peach", Cartoon, Cartoon},
    {"grapes", Cartoon, Cartoon}, {"chestnut", Cartoon, Cartoon}, {"white-rabbit", Cartoon, Cartoon},
    {"bear", Cartoon, Cartoon}, {"giraffe", Cartoon, Cartoon}, {"mushrooms", Cartoon, Cartoon},
    {"crab", Cartoon, Cartoon}, {"horse", Cartoon, Cartoon}, {"cow", Cartoon, Cartoon},
    {"lion", Cartoon, Cartoon}, {"chick", Cartoon, Cartoon}, {"monkey", Cartoon, Cartoon},
    {"girl", Cartoon, Cartoon}, {"boy", Cartoon, Cartoon},
    // Result marks.
    {"red-ball", 9, 9}, {"yellow-ball", 9, 9},
    // Keys, normal and pressed; the clear key is wider.
    {"key-0", Key, KeyH}, {"key-0-pressed", Key, KeyH}, {"key-1", Key, KeyH}, {"key-1-pressed", Key, KeyH},
    {"key-2", Key, KeyH}, {"key-2-pressed", Key, KeyH}, {"key-3", Key, KeyH}, {"key-3-pressed", Key, KeyH},
    {"key-4", Key, KeyH}, {"key-4-pressed", Key, KeyH}, {"key-5", Key, KeyH}, {"key-5-pressed", Key, KeyH},
    {"key-6", Key, KeyH}, {"key-6-pressed", Key, KeyH}, {"key-7", Key, KeyH}, {"key-7-pressed", Key, KeyH},
    {"key-8", Key, KeyH}, {"key-8-pressed", Key, KeyH}, {"key-9", Key, KeyH}, {"key-9-pressed", Key, KeyH},
    {"key-clear", 154, KeyH}, {"key-clear-pressed", 154, KeyH},
    // The keypad cover.
    {"keypad-cover", 233, 281},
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
    const QImage frame(QString::fromStdString(pathOf("hole-frame", ".bmp")), "BMP");
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.format(), QImage::Format_Indexed8);
    EXPECT_EQ(frame.colorCount(), 256);
    EXPECT_EQ(frame.size(), QSize(40, 40));
    for (QPoint corner : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 39), QPoint(39, 39)})
        EXPECT_EQ(frame.pixel(corner), qRgb(0, 128, 0));
}
