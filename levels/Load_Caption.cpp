/*
 * Sets the caption once, in start, from level_: 0 shows the sprite and empties the text, while 7
 * hides the sprite and writes "LEVEL 7". A renderer the object lacks is skipped.
 */
#include "levels/Load_Caption.h"

#include <string>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextRenderer.h"

namespace levels {

void Load_Caption::fields(engine::FieldVisitor& v) { HOPSHOT_FIELD(v, Public, level_); }

void Load_Caption::start() {
    const bool title = level_ == 0;
    if (engine::SpriteRenderer* sprite = gameObject().sprite()) sprite->setVisible(title);
    if (engine::TextRenderer* text = gameObject().text()) text->setText(title ? "" : "LEVEL " + std::to_string(level_));
}

}  // namespace levels
