#include "samples.h"

namespace gallery {
namespace {

std::vector<Sample>& AllSamples() {
  static std::vector<Sample> samples;
  return samples;
}

}  // namespace

bool AddSample(Sample sample) {
  AllSamples().push_back(std::move(sample));
  return true;
}

const std::vector<Sample>& Samples() { return AllSamples(); }

}  // namespace gallery
