// What the image buttons can ask of the window that hosts them.
#pragma once

namespace trimset::ui {

class ButtonCommands {
   public:
    virtual void ExitProgram() = 0;
    virtual void SaveSettings() = 0;
    virtual void ResetToDefaults() = 0;

   protected:
    ~ButtonCommands() = default;
};

}  // namespace trimset::ui
