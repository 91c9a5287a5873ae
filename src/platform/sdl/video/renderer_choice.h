// Which renderer draws the window: GL, unless the GL at hand is itself a software rasteriser, where
// SDL's own software renderer fills the same picture for far less work. GOBBLOX_RENDERER overrides.
#pragma once

#include <string>

enum class RendererChoice { Auto, Gl, Software };

// The value of GOBBLOX_RENDERER: unset or "auto", "gl", "software". Anything else is Auto with
// a message for the log in `problem`.
RendererChoice ParseRendererChoice(const char* value, std::string& problem);

// True for a GL_RENDERER string of a rasteriser that runs on the CPU (llvmpipe, softpipe,
// SwiftShader, Mesa's old swrast, Windows' basic render driver).
bool IsSoftwareRasteriser(const std::string& glRenderer);

// True when the device folder (/dev) holds a graphics card's node: DRM (dri/card*, dri/renderD*),
// NVIDIA's own driver or WSL's. Without one, GL can only rasterise on the CPU, and making a GL
// context just to read so would cost most of the start-up.
bool HasGraphicsDevice(const std::string& devFolder);

// False where GL could only draw on the CPU. A desktop looks for a card under /dev; in a browser
// WebGL is the browser's own business, so the page always asks for it.
bool MachineHasGraphicsCard();
