#pragma once

// Hand the game's web pages to the browser. A link that is not set opens nothing, and the log says so.
namespace mm::Links {

void OpenPolicy();
void OpenStorePage();

}  // namespace mm::Links
