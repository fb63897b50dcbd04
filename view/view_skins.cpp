// The board skins: loading the current one with a new off-screen image, and a change
// of skin. A change of skin changes the picture at once, over the position and the
// captured pieces, which the next turn step draws again on the new background.

#include "view/corvane_view.h"

void CCorvane1View::LoadSkin() {
  if (m_skin < 0 || m_skin >= kSkinCount) return;
  LoadSkinBackground();
  if (IsAncientSkin(m_skin)) {
    m_skinImages.LoadAncientShared();
    m_skinImages.LoadAncientVariant(m_skin);
  } else {
    m_skinImages.LoadImages(m_skin);
  }
}

void CCorvane1View::LoadSkinBackground() {
  if (m_skin >= 0 && m_skin < kSkinCount) m_memDC.LoadBackground(ResourcesOfSkin(m_skin).background);
}

// Without an off-screen image the next turn step loads the skin with the new image.
void CCorvane1View::ChangeSkin(int skin) {
  if (IsAncientSkin(skin)) {
    LoadAncientSkin(skin);
    return;
  }
  m_skin = skin;
  if (!m_memDC.exists()) return;
  m_memDC.LoadBackground(ResourcesOfSkin(skin).background);
  m_skinImages.LoadImages(skin);
  OnUpdate();
}

// The two Ancient skins share their background and more: going from one to the other
// replaces only the empty square and the pieces; any other change loads them all.
void CCorvane1View::LoadAncientSkin(int skin) {
  if (m_memDC.exists()) {
    const int otherAncient = skin == kAncientLight ? kAncientDark : kAncientLight;
    if (m_skin != otherAncient) {
      m_memDC.LoadBackground(kAncientBackground);
      m_skinImages.LoadAncientShared();
    }
    m_skinImages.LoadAncientVariant(skin);
  }
  m_skin = skin;
  OnUpdate();
}
