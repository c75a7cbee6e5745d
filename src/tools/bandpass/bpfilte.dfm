object FrmBpFilt: TFrmBpFilt
  Left = 466
  Top = 241
  Width = 388
  Height = 287
  BorderIcons = [biSystemMenu]
  Caption = '带通滤波'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 80
    Top = 67
    Width = 65
    Height = 13
    AutoSize = False
    Caption = '低切频率'
  end
  object Label2: TLabel
    Left = 80
    Top = 91
    Width = 65
    Height = 13
    AutoSize = False
    Caption = '高切频率'
  end
  object ProgressBar: TFlatProgressBar
    Left = 56
    Top = 136
    Width = 273
    Height = 16
    Min = 0
    Max = 100
  end
  object EdtLowCut: TFlatEdit
    Left = 168
    Top = 64
    Width = 121
    Height = 19
    ColorFlat = clBtnFace
    ParentColor = True
    TabOrder = 0
  end
  object EdtHighCut: TFlatEdit
    Left = 168
    Top = 88
    Width = 121
    Height = 19
    ColorFlat = clBtnFace
    ParentColor = True
    TabOrder = 1
  end
  object OK: TFlatButton
    Left = 88
    Top = 176
    Width = 65
    Height = 25
    Caption = '确认'
    TabOrder = 2
    ModalResult = 1
    OnClick = OKClick
  end
  object Cancel: TFlatButton
    Left = 224
    Top = 176
    Width = 65
    Height = 25
    Caption = '取消'
    TabOrder = 3
    OnClick = CancelClick
  end
end
