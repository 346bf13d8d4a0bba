#include "bills_window/plant_box.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "bill/decimal.h"
#include "bills_window/qt_words.h"
#include "model/base_fee_mode.h"
#include "model/page_captions.h"

namespace acfee::bills {

namespace {

constexpr BaseFeeMode basis_at[] = {BaseFeeMode::ByEnergy, BaseFeeMode::ByArea};

}  // namespace

PlantBox::PlantBox(QWidget* parent)
    : QGroupBox(QStringLiteral("收费单价"), parent),
      table_option(new QRadioButton(QStringLiteral("按收费核算表中的物业(&T)"))),
      typed_option(new QRadioButton(QStringLiteral("直接填写单价(&D)"))),
      table_box(new QLineEdit),
      table_button(new QPushButton(QStringLiteral("选择…"))),
      plant_names(new QComboBox),
      usage_fee_box(new QLineEdit),
      base_fee_box(new QLineEdit),
      basis_box(new QComboBox),
      fees_in_force(new QLabel),
      base_fee_unit_(new QLabel) {
  setAccessibleName(title());
  table_option->setAccessibleName(QStringLiteral("按收费核算表中的物业"));
  typed_option->setAccessibleName(QStringLiteral("直接填写单价"));
  table_box->setReadOnly(true);
  table_button->setAccessibleName(QStringLiteral("选择收费核算表"));
  basis_box->addItem(qt_text(captions::by_energy));
  basis_box->addItem(qt_text(captions::by_area));
  fees_in_force->setAccessibleName(QStringLiteral("执行单价"));
  fees_in_force->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  auto* grid = new QGridLayout(this);
  grid->addWidget(table_option, 0, 0, 1, 4);
  grid->addWidget(caption_for(QStringLiteral("收费核算表："), table_box), 1, 0);
  grid->addWidget(table_box, 1, 1, 1, 2);
  grid->addWidget(table_button, 1, 3);
  grid->addWidget(caption_for(QStringLiteral("名称(&N)："), plant_names), 2, 0);
  grid->addWidget(plant_names, 2, 1, 1, 3);
  grid->addWidget(typed_option, 3, 0, 1, 4);
  grid->addWidget(caption_for(QStringLiteral("使用费单价(&U)："), usage_fee_box), 4, 0);
  grid->addWidget(usage_fee_box, 4, 1);
  grid->addWidget(new QLabel(qt_text(captions::usage_fee_unit)), 4, 2);
  grid->addWidget(caption_for(QStringLiteral("基本费单价(&B)："), base_fee_box), 5, 0);
  grid->addWidget(base_fee_box, 5, 1);
  grid->addWidget(base_fee_unit_, 5, 2);
  grid->addWidget(caption_for(QStringLiteral("取基本费方式："), basis_box), 6, 0);
  grid->addWidget(basis_box, 6, 1, 1, 2);
  grid->addWidget(caption_for(QStringLiteral("执行单价："), fees_in_force), 7, 0);
  grid->addWidget(fees_in_force, 7, 1, 1, 3);
  grid->setColumnStretch(1, 1);

  typed_option->setChecked(true);
  const auto show_unit = [this] {
    base_fee_unit_->setText(qt_text(base_fee_unit(basis_at[basis_box->currentIndex()])));
  };
  show_unit();
  connect(basis_box, &QComboBox::currentIndexChanged, this, show_unit);
  connect(table_button, &QPushButton::clicked, this, &PlantBox::table_wanted);
  for (QRadioButton* option : {table_option, typed_option}) {
    connect(option, &QRadioButton::toggled, this, [this] {
      enable_for_choice();
      emit changed();
    });
  }
  connect(plant_names, &QComboBox::currentIndexChanged, this, &PlantBox::changed);
  enable_for_choice();
  show_fees(nullptr);
}

void PlantBox::enable_for_choice() {
  const bool table = table_option->isChecked();
  for (QWidget* control : std::initializer_list<QWidget*>{table_box, table_button, plant_names}) {
    control->setEnabled(table);
  }
  for (QWidget* control : std::initializer_list<QWidget*>{usage_fee_box, base_fee_box, basis_box}) {
    control->setEnabled(!table);
  }
}

void PlantBox::show_table(const QString& file, const std::vector<std::string>& names) {
  table_box->setText(QDir::toNativeSeparators(file));
  const QSignalBlocker quiet(plant_names);
  plant_names->clear();
  for (const std::string& name : names) plant_names->addItem(qt_text(name));
  table_option->setChecked(true);
  emit changed();
}

bool PlantBox::from_table() const {
  return table_option->isChecked();
}

QString PlantBox::table_file() const {
  return table_box->text();
}

BillsPlant PlantBox::typed_plant() const {
  return BillsPlant{utf8_of(usage_fee_box->text()), utf8_of(base_fee_box->text()),
                    basis_at[basis_box->currentIndex()], std::nullopt};
}

std::string PlantBox::plant_name() const {
  return from_table() && plant_names->currentIndex() >= 0 ? utf8_of(plant_names->currentText())
                                                          : std::string();
}

void PlantBox::show_fees(const BillFees* fees) {
  if (fees == nullptr) {
    fees_in_force->setText(QStringLiteral("—"));
    return;
  }
  fees_in_force->setText(
      qt_text(captions::usage_fee) + qt_text(price_text(fees->usage_fee)) + QLatin1Char(' ') +
      qt_text(captions::usage_fee_unit) + QStringLiteral("　") + qt_text(captions::base_fee) +
      qt_text(price_text(fees->base_fee)) + QLatin1Char(' ') + qt_text(base_fee_unit(fees->mode)));
}

}  // namespace acfee::bills
