// The scene component that carries a map's hex calculator.
#include "world/hex/HexGrid.h"

namespace HexMapTools {

void HexGrid::Start() {
    if (!hexCalculator) hexCalculator = std::make_shared<HexCalculator>(HexScale(), transform());
}

}  // namespace HexMapTools
