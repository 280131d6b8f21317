#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ModelPicture.h"

namespace tools {

struct SheetOptions {
    int cellPixels = 0;
    float yaw = engine::ModelPicture().yaw;
    bool everyLevel = false;
    bool everyTint = false;
};

/// Labelled pictures of models, in rows.
class ContactSheet : public engine::Tracked {
public:
    ContactSheet(const std::vector<engine::SharedModel>& models, const SheetOptions& options);

    /// The smallest that the screen would fill without bars, and that holds the sheet.
    engine::IVec2 SurfaceSize() const;
    /// Needs a window of that size.
    engine::Texture Draw();

private:
    struct Cell {
        engine::ModelPicture picture;
        std::string title;
        std::string note;
    };

    void AddCells(const engine::SharedModel& model, const SheetOptions& options);
    void PaintCells() const;
    engine::IVec2 Size() const;

    std::vector<Cell> _cells;
    int _columns;
    int _cellPixels;
};

} // namespace tools
