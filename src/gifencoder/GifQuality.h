#pragma once

namespace gifencoder {

// What the GIF quality setting (1 to 100; 100 and above: lossless) asks of each stage.

// The quantiser's quality target: at most `otherwise`, the target the encoder picks itself.
int quantiserQualityFor(int quality, int otherwise);
// How far a pixel's colour may move in a channel before it is drawn again.
int toleranceFor(int quality);
// How far (squared RGB distance) the LZW coder may take a drawn pixel's colour to continue a
// string; 0 at 100.
int lossyBoundFor(int quality);
// The colour limit kept within 2 to 256.
int coloursFor(int maxColours);

}  // namespace gifencoder
