#include "framestore/ImageEncoder.h"

namespace framestore {

ImageEncoder::~ImageEncoder() = default;

}  // namespace framestore
