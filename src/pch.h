#pragma once
// The precompiled header of the window libraries: the logic libraries' and
// the widgets most windows use. Whole module headers made a file that every
// compile had to load, hundreds of megabytes, for a few classes each.
#include "pch_core.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QWidget>
