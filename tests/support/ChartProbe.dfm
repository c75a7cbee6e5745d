object FrmChartProbe: TFrmChartProbe
  Left = 192
  Top = 114
  Width = 767
  Height = 480
  BorderIcons = [biSystemMenu]
  Caption = '频谱分析'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poDesktopCenter
  OnCloseQuery = FormCloseQuery
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 193
    Height = 453
    Align = alLeft
    TabOrder = 0
    object Label1: TLabel
      Left = 32
      Top = 36
      Width = 57
      Height = 13
      AutoSize = False
      Caption = '道         号'
    end
    object EdtChNo: TEdit
      Left = 96
      Top = 32
      Width = 57
      Height = 21
      TabOrder = 0
      Text = '1'
    end
    object UpDownChNo: TUpDown
      Left = 152
      Top = 32
      Width = 17
      Height = 17
      Min = 0
      Orientation = udHorizontal
      Position = 0
      TabOrder = 1
      Wrap = True
      OnClick = UpDownChNoClick
    end
    object OK: TButton
      Left = 56
      Top = 264
      Width = 75
      Height = 25
      Caption = '确认'
      TabOrder = 2
      OnClick = OKClick
    end
    object Cancel: TButton
      Left = 56
      Top = 304
      Width = 75
      Height = 25
      Caption = '取消'
      TabOrder = 3
      OnClick = CancelClick
    end
    object SaveToBmp: TButton
      Left = 56
      Top = 344
      Width = 75
      Height = 25
      Caption = '保存图像'
      TabOrder = 4
      OnClick = SaveToBmpClick
    end
    object CbxFreqType: TComboBox
      Left = 96
      Top = 192
      Width = 73
      Height = 21
      ItemHeight = 13
      ItemIndex = 0
      TabOrder = 5
      Text = '振幅谱'
      OnChange = CbxFreqTypeChange
      Items.Strings = (
        '振幅谱'
        '功率谱'
        '相位谱')
    end
    object ChkYaxisDB: TCheckBox
      Left = 32
      Top = 224
      Width = 137
      Height = 17
      Caption = '纵坐标DB表示'
      TabOrder = 6
      OnClick = ChkYaxisDBClick
    end
  end
  object Panel2: TPanel
    Left = 193
    Top = 0
    Width = 566
    Height = 453
    Align = alClient
    TabOrder = 1
    object ChartFFT: TChart
      Left = 1
      Top = 1
      Width = 564
      Height = 451
      BackWall.Brush.Color = clWhite
      BackWall.Brush.Style = bsClear
      Title.Text.Strings = (
        '频谱分析')
      BottomAxis.Title.Caption = 'f/Hz'
      LeftAxis.Title.Caption = 'A'
      Legend.Visible = False
      View3D = False
      AxisBehind = False
      Zoom.Pen.Color = clRed
      Align = alClient
      BevelOuter = bvNone
      Color = clWhite
      TabOrder = 0
      object Series1: TFastLineSeries
        Marks.Visible = False
        SeriesColor = clBlack
        LinePen.Color = clBlack
        XValues.Name = 'X'
        XValues.Order = loAscending
        YValues.Name = 'Y'
        YValues.Order = loNone
      end
    end
  end
  object SavePictureDialog1: TSavePictureDialog
    Left = 8
    Top = 8
  end
end
