#include "RandomEffect.h"

#include <crt/random.h>

namespace genswf {
namespace {

struct SReplacement {
    int effectType;
    int directionFrom;
    int directionTo;
};

// Types standing in several rows are likelier; 10, 24, 27 and 52 never come.
const SReplacement kReplacements[] = {
    {2, 1, 4},   {2, 6, 9},   {7, 6, 9},    {19, 16, 17}, {12, 1, 4},  {23, 19, 20}, {23, 29, 29}, {23, 32, 32},
    {3, 16, 17}, {4, 19, 20}, {5, 16, 17},  {6, 19, 20},  {8, 19, 20}, {13, 19, 20}, {14, 16, 17}, {16, 23, 26},
    {18, 6, 9},  {17, 1, 4},  {17, 16, 16}, {22, 1, 4},   {41, 0, 0},  {1, 0, 0},    {15, 0, 0},   {28, 0, 0},
    {9, 0, 0},   {20, 0, 0},  {21, 0, 0},   {11, 0, 0},   {29, 0, 0},  {30, 0, 0},   {25, 0, 0},   {26, 0, 0},
    {31, 0, 0},  {33, 0, 0},  {34, 0, 0},   {35, 0, 0},   {36, 0, 0},  {37, 0, 0},   {38, 0, 0},   {39, 0, 0},
    {42, 0, 0},  {40, 0, 0},  {43, 0, 0},   {44, 0, 0},   {45, 0, 0},  {46, 0, 0},   {47, 0, 0},   {48, 0, 0},
    {49, 0, 0},  {50, 0, 0},  {53, 0, 0},   {32, 0, 0},   {51, 0, 0},
};
static_assert(sizeof(kReplacements) / sizeof(kReplacements[0]) == 53, "53 replacement rows");

const float kFloatParameters[] = {1, 2, 3, 4, 8};

unsigned Draw()
{
    return static_cast<unsigned>(crt::rand());
}

} // namespace

void PickRandomEffect(int& effectType, int& direction, float& floatParameter)
{
    floatParameter = kFloatParameters[Draw() % 5u];
    const SReplacement& row = kReplacements[Draw() % 53u];
    effectType = row.effectType;
    if (row.directionFrom == row.directionTo) {
        direction = row.directionFrom;
        return;
    }
    direction =
        static_cast<int>(Draw() % static_cast<unsigned>(row.directionTo - row.directionFrom + 1)) + row.directionFrom;
}

} // namespace genswf
