// Front views of the catalogue equipment: furnaces, boilers, electric heaters, fan coils,
// outdoor units, water heaters and geothermal heat pumps.

#include <QPolygonF>

#include "mkpictures/drawings.h"
#include "mkpictures/picture_kit.h"

namespace pellavan::mkpictures {
namespace {

// The floor line and a caption strip along the top, common to every equipment picture.
QRectF stage(QPainter& p, const QSizeF& size, const QString& title) {
  // Paints the whole canvas in the panel colour first, covering the white that render fills in, so
  // every equipment picture starts from the same background.
  p.fillRect(QRectF(QPointF(0, 0), size), colour::kPanel);
  caption(p, QRectF(0, 4, size.width(), 24), title, 15, true, colour::kBrand);
  p.setPen(QPen(colour::kSteelDark, 2));
  // The floor lies 12 pixels above the bottom edge. The returned room ends at 32 + (height − 44) =
  // height − 12, so cabinets placed by standing rest exactly on this line; on a 240-high canvas
  // both are at y = 228.
  p.drawLine(QPointF(10, size.height() - 12), QPointF(size.width() - 10, size.height() - 12));
  // There are 10-pixel side margins, and the top starts at 32, just below the caption strip that
  // runs from y = 4 to 28.
  return QRectF(10, 32, size.width() - 20, size.height() - 44);  // room for the drawing
}

// A cabinet standing on the floor, centred, of the given share of the room.
QRectF standing(const QRectF& room, double width_share, double height_share) {
  // Example: with the 280 x 240 canvas the room is 260 x 196 at (10, 32). Shares of 0.42 and 0.88
  // give w = 109.2 and h = 172.48, so the cabinet's left is 140 − 54.6 = 85.4 and its top is 228 −
  // 172.48 = 55.52.
  const double w = room.width() * width_share, h = room.height() * height_share;
  return QRectF(room.center().x() - w / 2, room.bottom() - h, w, h);
}

QString burner_name(Burner burner) {
  // Every enumerator returns inside the switch; the empty string after it is reached only by a
  // value outside the enum.
  switch (burner) {
    case Burner::kGas: return "Gas Furnace";
    case Burner::kPropane: return "Propane Furnace";
    case Burner::kOil: return "Oil Furnace";
  }
  return {};
}

// A glowing resistance element zig-zagging from left to right at height y.
void heating_element(QPainter& p, double left, double right, double y, double rise) {
  // The save and restore keep the hot pen local, so the caller's pen is unchanged afterwards.
  p.save();
  p.setPen(QPen(colour::kHot, 2.5));
  QPolygonF coil;
  // There are 13 points, i = 0..12, giving 12 segments. Even points sit at y + rise and odd points
  // at y − rise, so the zig-zag starts and ends below y. Between 0 and 120 the points are 10
  // pixels apart.
  for (int i = 0; i <= 12; ++i)
    coil << QPointF(left + (right - left) * i / 12.0, y + ((i % 2) ? -rise : rise));
  p.drawPolyline(coil);
  p.restore();
}

}  // namespace

void furnace(QPainter& p, const QSizeF& size, Burner burner) {
  const QRectF box = standing(stage(p, size, burner_name(burner)), 0.42, 0.88);
  // Oil gives "OIL" and gas gives "GAS"; the remaining burner, propane, falls through to "LP".
  cabinet(p, box, burner == Burner::kOil ? "OIL" : burner == Burner::kGas ? "GAS" : "LP");
  grille(p, QRectF(box.left() + 12, box.top() + 10, box.width() - 24, box.height() * 0.3), 6);
  // The burner window spans 60% to 77% of the cabinet's height. The flame stands 2 pixels above
  // its bottom and is 90% of its height.
  const QRectF window(box.left() + box.width() * 0.3, box.top() + box.height() * 0.6,
                      box.width() * 0.4, box.height() * 0.17);
  p.fillRect(window, QColor(50, 40, 40));
  flame(p, QPointF(window.center().x(), window.bottom() - 2), window.height() * 0.9);
  // A 6-pixel stub rises from the top centre, above the cabinet.
  tube(p, QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.top() - 6),
       colour::kSteelDark, 10);
}

void boiler(QPainter& p, const QSizeF& size, bool electric) {
  const QRectF box =
      standing(stage(p, size, electric ? "Electric Boiler" : "Hot Water Boiler"), 0.5, 0.7);
  cabinet(p, box, electric ? "ELECTRIC" : "BOILER");
  pipe_stubs(p, box);
  const QRectF gauge(box.center().x() - 16, box.top() + 14, 32, 32);
  p.setPen(QPen(colour::kInk, 2));
  p.setBrush(Qt::white);
  p.drawEllipse(gauge);
  p.drawLine(gauge.center(), gauge.center() + QPointF(9, -8));
  // A fuel-fired boiler gets its flame and returns here, so only the electric one reaches the
  // opening with elements.
  if (!electric) {
    flame(p, QPointF(box.center().x(), box.top() + box.height() * 0.62), 26);
    return;
  }
  // The staged elements in the water, seen through an opening.
  const QRectF opening(box.left() + 12, box.top() + box.height() * 0.42, box.width() - 24,
                       box.height() * 0.34);
  p.fillRect(opening, colour::kWater);
  // Elements sit at (step + 0.5) / 3 of the opening's height, that is at 1/6, 1/2 and 5/6; for a
  // 60-pixel opening the offsets are 10, 30 and 50.
  for (int step = 0; step < 3; ++step)
    heating_element(p, opening.left() + 6, opening.right() - 6,
                    opening.top() + opening.height() * (step + 0.5) / 3, 5);
}

void electric_heater(QPainter& p, const QSizeF& size, bool duct_heater) {
  const QRectF room = stage(p, size, duct_heater ? "Electric Duct Heater" : "Electric Furnace");
  // A duct heater is a 70-pixel band centred in the room with 30-pixel margins. The furnace uses
  // the same proportions as the fuel furnaces.
  const QRectF box = duct_heater
                         ? QRectF(room.left() + 30, room.center().y() - 35, room.width() - 60, 70)
                         : standing(room, 0.42, 0.88);
  cabinet(p, box, "ELECTRIC");
  heating_element(p, box.left() + 14, box.right() - 14,
                  duct_heater ? box.center().y() - 6 : box.top() + box.height() * 0.3, 10);
  if (duct_heater) {
    // Ducts 24 wide run from each room edge to the box, on its centre line.
    tube(p, QPointF(room.left(), box.center().y()), QPointF(box.left(), box.center().y()),
         colour::kSteelDark, 24);
    tube(p, QPointF(box.right(), box.center().y()), QPointF(room.right(), box.center().y()),
         colour::kSteelDark, 24);
  }
}

void fan_coil(QPainter& p, const QSizeF& size) {
  const QRectF box = standing(stage(p, size, "Fan Coil"), 0.5, 0.8);
  cabinet(p, box, "FAN COIL");
  fan(p, QPointF(box.center().x(), box.top() + box.height() * 0.3), box.width() * 0.28);
  pipe_stubs(p, box);
}

void outdoor_unit(QPainter& p, const QSizeF& size, bool heat_pump) {
  const QRectF box =
      standing(stage(p, size, heat_pump ? "Air-Source Heat Pump" : "Air Conditioner"), 0.7, 0.72);
  cabinet(p, box, heat_pump ? "HEAT PUMP" : "A/C");
  // The grille leaves the bottom 40 pixels of the cabinet clear.
  grille(p, QRectF(box.left() + 8, box.top() + 8, box.width() - 16, box.height() - 40), 10);
  fan(p, QPointF(box.center().x(), box.top() + box.height() * 0.42), box.height() * 0.3);
}

void water_heater(QPainter& p, const QSizeF& size, HeaterKind kind) {
  // The title is picked by the enum's underlying value, so this list must follow HeaterKind's
  // declared order; reordering either one mislabels the pictures.
  static const char* const titles[] = {"Gas Water Heater", "Electric Water Heater",
                                       "Geothermal Water Heater", "Tankless Water Heater",
                                       "Heat Pump Water Heater"};
  const QRectF room = stage(p, size, titles[static_cast<int>(kind)]);
  if (kind == HeaterKind::kTankless) {
    // The tankless unit is a fixed 90 x 120 box hung 20 pixels below the room's top, not standing
    // on the floor. It returns before any tank is drawn.
    const QRectF box(room.center().x() - 45, room.top() + 20, 90, 120);
    cabinet(p, box, "TANKLESS");
    flame(p, QPointF(box.center().x(), box.top() + 70), 30);
    return;
  }
  const QColor jacket = kind == HeaterKind::kGeo ? QColor(120, 170, 120) : QColor(230, 230, 225);
  // The heat-pump tank is shorter so the 46-pixel top unit fits. In a 196-high room, 0.7 puts the
  // tank's top at 90.8 and the top unit's at 44.8, below the room's top at 32. At 0.9 the top
  // unit's top would fall to 5.6, into the caption.
  const QRectF body = standing(room, 0.32, kind == HeaterKind::kHeatPump ? 0.7 : 0.9);
  tank(p, body, jacket);
  pipe_stubs(p, body);
  if (kind == HeaterKind::kGas) flame(p, QPointF(body.center().x(), body.bottom() - 8), 22);
  if (kind == HeaterKind::kElectric || kind == HeaterKind::kGeo)
    caption(p, QRectF(body.left(), body.center().y() - 10, body.width(), 20),
            kind == HeaterKind::kGeo ? "GEO" : "ELEC", 13);
  if (kind == HeaterKind::kHeatPump) {
    const QRectF top(body.left() - 4, body.top() - 46, body.width() + 8, 44);
    cabinet(p, top, "");
    fan(p, top.center(), 16);
  }
  // The hot pipe leaves 40 pixels below the tank's top and the cold one 30 pixels above its
  // bottom. Both run to 8 pixels short of the room's right edge, and the caption sits in the strip
  // between them.
  if (kind == HeaterKind::kGeo) {
    tube(p, QPointF(body.right(), body.top() + 40), QPointF(room.right() - 8, body.top() + 40),
         colour::kHot, 4);
    tube(p, QPointF(body.right(), body.bottom() - 30),
         QPointF(room.right() - 8, body.bottom() - 30), colour::kCold, 4);
    caption(p, QRectF(body.right() + 4, body.top() + 44, room.right() - body.right() - 8, 40),
            "from heat pump", 10, false);
  }
}

void geo_unit(QPainter& p, const QSizeF& size, GeoCabinet kind) {
  // Indexed by GeoCabinet's underlying value, so this list must keep that enum's declared order.
  static const char* const titles[] = {"Geothermal Heat Pump", "Geothermal Split System",
                                       "Water-to-Water Heat Pump", "Geothermal Console",
                                       "Variable-Capacity Heat Pump"};
  const QRectF room = stage(p, size, titles[static_cast<int>(kind)]);
  switch (kind) {
    case GeoCabinet::kPackaged:
    // The packaged and the variable-capacity units share one drawing; only the cabinet label
    // differs.
    case GeoCabinet::kVariable: {
      const QRectF box = standing(room, 0.46, 0.9);
      cabinet(p, box, kind == GeoCabinet::kVariable ? "VARISTEP" : "GEO");
      grille(p, QRectF(box.left() + 12, box.top() + 10, box.width() - 24, box.height() * 0.32), 7);
      // Two stubs reach 22 pixels out of the left side, the cold one 40 pixels above the bottom
      // and the hot one 16 pixels higher.
      tube(p, QPointF(box.left(), box.bottom() - 40), QPointF(box.left() - 22, box.bottom() - 40),
           colour::kCold, 5);
      tube(p, QPointF(box.left(), box.bottom() - 56), QPointF(box.left() - 22, box.bottom() - 56),
           colour::kHot, 5);
      break;
    }
    case GeoCabinet::kSplit: {
      // The air handler is 38% wide and 90% tall at the left; the compressor is 42% wide and half
      // as tall at the right. Both have 14-pixel margins and rest on the room's bottom, and a line
      // joins them 20 pixels below the compressor's top.
      const QRectF air(room.left() + 14, room.bottom() - room.height() * 0.9, room.width() * 0.38,
                       room.height() * 0.9);
      const QRectF compressor(room.right() - 14 - room.width() * 0.42,
                              room.bottom() - room.height() * 0.5, room.width() * 0.42,
                              room.height() * 0.5);
      cabinet(p, air, "AIR HANDLER");
      cabinet(p, compressor, "COMPRESSOR");
      tube(p, QPointF(air.right(), compressor.top() + 20),
           QPointF(compressor.left(), compressor.top() + 20), colour::kSteelDark, 4);
      break;
    }
    case GeoCabinet::kHydronic: {
      const QRectF box = standing(room, 0.56, 0.62);
      cabinet(p, box, "WATER-TO-WATER");
      pipe_stubs(p, box);
      break;
    }
    case GeoCabinet::kConsole: {
      const QRectF box = standing(room, 0.8, 0.45);
      cabinet(p, box, "CONSOLE");
      grille(p, QRectF(box.left() + 10, box.top() + 6, box.width() - 20, 20), 4);
      break;
    }
  }
}

}  // namespace pellavan::mkpictures
